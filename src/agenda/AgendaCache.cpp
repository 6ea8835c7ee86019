#include "AgendaCache.h"

#include "AgendaCodec.h"
#include "AgendaError.h"
#include "AtomicFile.h"
#include "Json.h"
#include "SharedContainer.h"

std::optional<std::filesystem::path> AgendaCache::location()
{
    if (auto folder = SharedContainer::directory())
        return *folder / "agenda.json";
    return std::nullopt;
}

void AgendaCache::save(const AgendaSnapshot& snapshot)
{
    const auto file = location();
    if (!file)
        throw AgendaError::message("The widget’s shared folder is unavailable.");
    AtomicFile::write(*file, AgendaCodec::encode(snapshot));
}

AgendaSnapshot AgendaCache::read()
{
    const auto file = location();
    if (!file)
        return AgendaSnapshot::disconnected();
    // The widget reads the file on every request: each thread keeps the buffer it reads
    // into, so that its memory is not fetched anew every time.
    thread_local std::string bytes;
    if (!AtomicFile::readInto(*file, bytes))
        return AgendaSnapshot::disconnected();
    try {
        return AgendaCodec::decode(bytes);
    } catch (const Json::DecodingError&) {
        return AgendaSnapshot::disconnected();
    }
}
