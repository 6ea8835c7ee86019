#include "WidgetPreferencesStore.h"

#include <set>

#include "AgendaCache.h"
#include "AgendaError.h"
#include "AtomicFile.h"
#include "Json.h"
#include "SharedContainer.h"
#include "WidgetDesignCodec.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* nameMessage = "Give each widget design a name before applying it.";

// The built-in designs in the appearance named by the group's legacy key.
WidgetPreferences fallback()
{
    const auto legacy = SharedContainer::defaultsString("widgetAppearance").value_or("system");
    const auto appearance = legacy == "light" ? AgendaAppearance::light
        : legacy == "dark"                    ? AgendaAppearance::dark
                                              : AgendaAppearance::system;
    auto preferences = WidgetPreferences::defaults();
    for (auto& design : preferences.designs)
        design.options.appearance = appearance;
    return preferences;
}

bool isBlank(const std::string& text)
{
    // Unicode white space and line breaks that can stand in a name: ASCII ones, NEL,
    // NBSP and the spaces and separators of U+2000...U+3000.
    static const std::set<std::string> spaces{"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002",
                                              "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
                                              "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F",
                                              "\u3000"};
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || (c >= 0x09 && c <= 0x0D)) {
            ++i;
            continue;
        }
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (!spaces.contains(text.substr(i, length)))
            return false;
        i += length;
    }
    return true;
}

bool isSaveable(const WidgetPreferences& p)
{
    if (p.designs.empty())
        return false;
    std::set<std::string> ids;
    for (const auto& d : p.designs) {
        if (!ids.insert(d.id).second || isBlank(d.name))
            return false;
    }
    return true;
}

// Keeps a copy of a designs file that exists but no longer decodes, before it is replaced.
// A file too large to read is kept by moving it aside.
void keepUnreadable(const fs::path& file)
{
    const auto bytes = AtomicFile::read(file);
    std::error_code ec;
    if (!bytes && fs::is_regular_file(file, ec))
        fs::rename(file, fs::path(file) += ".unreadable", ec);
    if (!bytes)
        return;
    try {
        WidgetDesignCodec::decode(*bytes);
    } catch (const Json::DecodingError&) {
        AtomicFile::write(fs::path(file) += ".unreadable", *bytes);
    }
}

} // namespace

std::optional<fs::path> WidgetPreferencesStore::location()
{
    if (auto agenda = AgendaCache::location())
        return agenda->replace_filename("widget-designs.json");
    return std::nullopt;
}

WidgetPreferences WidgetPreferencesStore::load()
{
    const auto file = location();
    if (!file)
        return fallback();
    const auto bytes = AtomicFile::read(*file);
    if (!bytes)
        return fallback();
    try {
        auto preferences = WidgetDesignCodec::decode(*bytes);
        if (!preferences.designs.empty())
            return preferences;
    } catch (const Json::DecodingError&) {
    }
    return fallback();
}

void WidgetPreferencesStore::save(const WidgetPreferences& preferences)
{
    const auto file = location();
    if (!isSaveable(preferences) || !file)
        throw AgendaError::message(nameMessage);
    const auto bytes = WidgetDesignCodec::encode(preferences);
    keepUnreadable(*file);
    AtomicFile::write(*file, bytes);
}
