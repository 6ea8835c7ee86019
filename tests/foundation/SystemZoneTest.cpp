#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include "SystemZone.h"
#include "TestSupport.h"

namespace {

TEST(SystemZone, TheSettingNamesTheZoneItLinksTo)
{
    testing_support::TempDir etc;
    const auto localtime = etc.path() / "localtime";
    struct Case {
        const char* target;
        const char* zone;
    } cases[] = {
        {"/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin"},
        {"../usr/share/zoneinfo/America/Argentina/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"/var/db/timezone/zoneinfo/Asia/Tokyo", "Asia/Tokyo"},
        {"/somewhere/else", ""},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(localtime);
        std::filesystem::create_symlink(c.target, localtime);
        EXPECT_EQ(SystemZone::identifier(localtime), c.zone) << c.target;
    }
}

TEST(SystemZone, ACopiedZoneFileIsNamedByTheTimezoneFileBesideIt)
{
    testing_support::TempDir etc;
    const auto localtime = etc.path() / "localtime";
    std::filesystem::copy_file(SystemZone::folder() / "Europe/Berlin", localtime);
    EXPECT_EQ(SystemZone::identifier(localtime), "");
    std::ofstream(etc.path() / "timezone") << "Pacific/Chatham \n";
    EXPECT_EQ(SystemZone::identifier(localtime), "Pacific/Chatham");
}

// The "timezone" file is read by every program asking for the zone: whatever lies there,
// asking must neither hang nor read more than its start.
TEST(SystemZone, OnlyTheStartOfARegularTimezoneFileIsRead)
{
    testing_support::TempDir etc;
    const auto localtime = etc.path() / "localtime";
    std::filesystem::copy_file(SystemZone::folder() / "Europe/Berlin", localtime);
    const auto timezone = etc.path() / "timezone";
    // A sparse file of this size takes no room on disk; read whole it would take a GiB
    // of memory and seconds.
    constexpr std::uintmax_t huge = std::uintmax_t(1) << 30;
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* zone;
    } cases[] = {
        {"a pipe nobody writes to", [&] { testing_support::makePipe(timezone); }, ""},
        {"a folder", [&] { std::filesystem::create_directory(timezone); }, ""},
        {"a huge file that starts with the zone's line",
         [&] {
             std::ofstream(timezone) << "Asia/Kolkata\n";
             std::filesystem::resize_file(timezone, huge);
         },
         "Asia/Kolkata"},
        {"a huge file of no lines", [&] { std::ofstream(timezone).close(); std::filesystem::resize_file(timezone, huge); },
         ""},
        {"a first line longer than any zone's name", [&] { std::ofstream(timezone) << std::string(4096, 'x') << "\n"; },
         ""},
        {"a zone's name without an end of line", [&] { std::ofstream(timezone) << "Pacific/Chatham"; },
         "Pacific/Chatham"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(timezone);
        c.make();
        const std::string zone = testing_support::returnsWithoutBlocking(timezone, [&] { return SystemZone::identifier(localtime); });
        EXPECT_EQ(zone.size(), std::string_view(c.zone).size()) << c.name;
        EXPECT_EQ(zone.substr(0, 64), c.zone) << c.name;
    }
}

} // namespace
