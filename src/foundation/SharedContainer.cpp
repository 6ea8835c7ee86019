#include "SharedContainer.h"

#include <cstdlib>

#include "AtomicFile.h"
#include "Json.h"

namespace fs = std::filesystem;

#ifndef VELOTIDE_APP_GROUP
#error "VELOTIDE_APP_GROUP must be defined by the build"
#endif

std::string SharedContainer::groupIdentifier()
{
    return VELOTIDE_APP_GROUP;
}

std::optional<fs::path> SharedContainer::dataHome()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg);
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".local" / "share";
    return std::nullopt;
}

std::optional<fs::path> SharedContainer::directory()
{
    if (auto home = dataHome())
        return *home / groupIdentifier();
    return std::nullopt;
}

std::optional<fs::path> SharedContainer::defaultsFile()
{
    if (auto home = dataHome())
        return *home / (groupIdentifier() + ".defaults.json");
    return std::nullopt;
}

std::optional<std::string> SharedContainer::defaultsString(std::string_view key)
{
    const auto file = defaultsFile();
    if (!file)
        return std::nullopt;
    const auto bytes = AtomicFile::read(*file);
    if (!bytes)
        return std::nullopt;
    try {
        const Json::Document suite(*bytes);
        std::string_view text;
        if (suite.root().is_object() && !suite.root().at_key(key).get(text))
            return std::string(text);
    } catch (const Json::DecodingError&) {
    }
    return std::nullopt;
}
