#include "SystemZone.h"

#include <string_view>
#include <system_error>

#include "AtomicFile.h"

namespace {

// How much of the "timezone" file is read: its first line names the zone in a few dozen
// characters. Whatever else is there, a pipe or a huge file, must not hold every program
// that asks for the zone.
constexpr std::size_t settingBytes = 256;

// The first line of the "timezone" file `file`; empty when it is no regular file or no
// line ends within its first settingBytes.
std::string firstLine(const std::filesystem::path& file)
{
    const auto start = AtomicFile::readStart(file, settingBytes);
    if (!start)
        return {};
    const auto end = start->find('\n');
    if (end == std::string::npos && start->size() == settingBytes)
        return {};
    return start->substr(0, end);
}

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
    return trimmed(firstLine(localtime.parent_path() / "timezone"));
}
