#include <gtest/gtest.h>

#include "AtomicFile.h"
#include "SharedContainer.h"
#include "TestSupport.h"

using testing_support::ScopedEnv;

namespace {

TEST(SharedContainer, LivesInTheDataHomeUnderTheGroupIdentifier)
{
    EXPECT_TRUE(SharedContainer::groupIdentifier().ends_with(".Quendle"));
    {
        ScopedEnv xdg("XDG_DATA_HOME", std::string("/data/home"));
        EXPECT_EQ(SharedContainer::directory(), std::filesystem::path("/data/home") / SharedContainer::groupIdentifier());
    }
    {
        // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
        ScopedEnv xdg("XDG_DATA_HOME", std::string("relative"));
        ScopedEnv home("HOME", std::string("/home/ada"));
        EXPECT_EQ(SharedContainer::directory(),
                  std::filesystem::path("/home/ada/.local/share") / SharedContainer::groupIdentifier());
    }
    {
        testing_support::NoDataHome none;
        EXPECT_FALSE(SharedContainer::directory());
        EXPECT_FALSE(SharedContainer::defaultsFile());
        EXPECT_FALSE(SharedContainer::defaultsString("widgetAppearance"));
    }
}

TEST(SharedContainer, DefaultsSuiteIsReadOnlyText)
{
    testing_support::TempDataHome home;
    EXPECT_FALSE(SharedContainer::defaultsString("widgetAppearance"));
    const auto file = *SharedContainer::defaultsFile();
    AtomicFile::write(file, R"({"widgetAppearance": "dark", "count": 3})");
    EXPECT_EQ(SharedContainer::defaultsString("widgetAppearance"), "dark");
    EXPECT_FALSE(SharedContainer::defaultsString("count")); // not text
    EXPECT_FALSE(SharedContainer::defaultsString("missing"));
    AtomicFile::write(file, "not json");
    EXPECT_FALSE(SharedContainer::defaultsString("widgetAppearance"));
    std::filesystem::remove(file);
    testing_support::makePipe(file);
    EXPECT_FALSE(testing_support::returnsWithoutBlocking(file, [] { return SharedContainer::defaultsString("widgetAppearance"); }));
}

} // namespace
