#include "SystemZone.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace {

std::string trimmed(std::string text)
{
    const auto end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    const auto start = text.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : text.substr(start);
}

} // namespace

const std::filesystem::path& SystemZone::folder()
{
    static const std::filesystem::path path("/usr/share/zoneinfo");
    return path;
}

const std::filesystem::path& SystemZone::settingFile()
{
    static const std::filesystem::path path("/etc/localtime");
    return path;
}

std::string SystemZone::identifier(const std::filesystem::path& localtime)
{
    std::error_code error;
    if (std::filesystem::is_symlink(localtime, error)) {
        // "/usr/share/zoneinfo/Europe/Berlin" or "../usr/share/zoneinfo/Europe/Berlin".
        const std::string target = std::filesystem::read_symlink(localtime, error).string();
        constexpr std::string_view marker = "zoneinfo/";
        if (const auto at = target.rfind(marker); !error && at != std::string::npos)
            return target.substr(at + marker.size());
        return {};
    }
    std::ifstream file(localtime.parent_path() / "timezone");
    std::string line;
    if (!std::getline(file, line))
        return {};
    return trimmed(std::move(line));
}
