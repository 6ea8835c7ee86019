#include "ZoneRules.h"

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>

#include "TextPair.h"

namespace {

// Letters, digits and the few marks the zone names use ("America/Port-au-Prince",
// "Etc/GMT+5"), in plain names joined by "/"; no ".", ".." or empty name. The library
// would read any path, and a ":" prefix or an absolute path would take it elsewhere.
bool isZoneName(std::string_view id)
{
    if (id.empty() || id.size() > 255)
        return false;
    std::size_t nameStart = 0;
    for (std::size_t i = 0; i <= id.size(); ++i) {
        if (i == id.size() || id[i] == '/') {
            const std::string_view name = id.substr(nameStart, i - nameStart);
            if (name.empty() || name == "." || name == "..")
                return false;
            nameStart = i + 1;
            continue;
        }
        const char c = id[i];
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '-' || c == '+' || c == '.';
        if (!plain)
            return false;
    }
    return true;
}

// Every calendar asks for its zone when it is made, on any thread; zones are few and
// kept, so readers share the lock and only a first load takes it alone.
struct Loaded {
    std::shared_mutex lock;
    // By folder, then identifier.
    std::map<TextPair, std::unique_ptr<const ZoneRules>, TextPairLess> zones;
};

Loaded& loaded()
{
    static Loaded instance;
    return instance;
}

} // namespace

const ZoneRules* ZoneRules::load(const std::filesystem::path& folder, std::string_view zoneID)
{
    if (!isZoneName(zoneID))
        return nullptr;
    Loaded& all = loaded();
    const std::string& folderText = folder.native();
    {
        std::shared_lock reading(all.lock);
        if (const auto it = all.zones.find(TextPairView{folderText, zoneID}); it != all.zones.end())
            return it->second.get();
    }
    // A name that is not yet a zone is looked for again next time (it may be installed
    // meanwhile); only zones that load are kept, so unknown names cannot pile up.
    const std::filesystem::path file = folder / zoneID;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    absl::TimeZone zone;
    if (!absl::LoadTimeZone(file.string(), &zone))
        return nullptr;
    std::unique_lock writing(all.lock);
    auto& kept = all.zones[TextPair{folderText, std::string(zoneID)}];
    if (!kept)
        kept = std::make_unique<const ZoneRules>(zone);
    return kept.get();
}

const ZoneRules& ZoneRules::utc()
{
    static const ZoneRules rules(absl::UTCTimeZone());
    return rules;
}
