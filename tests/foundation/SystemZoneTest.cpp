#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

} // namespace
