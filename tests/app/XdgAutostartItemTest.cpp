// Launch at login as an XDG autostart entry.
#include <gtest/gtest.h>

#include <fstream>

#include "AgendaError.h"
#include "AtomicFile.h"
#include "TestSupport.h"
#include "XdgAutostartItem.h"

using testing_support::ScopedEnv;
using testing_support::TempDir;

namespace {

// Converts a filesystem path to the QString that XdgAutostartItem's constructor takes.
QString qt(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

class XdgAutostart : public testing::Test {
protected:
    TempDir dir_;
    // Lies in an "autostart" subfolder that does not exist yet, so registering has to create it.
    const std::filesystem::path entry_ = dir_.path() / "autostart" / "app.velotide.Velotide.desktop";
};

TEST_F(XdgAutostart, RegisteringWritesAnEntryThatStartsThisProgram)
{
    // A path with a space, to see the Exec value quoted.
    const QString program = QStringLiteral("/opt/Velo tide/bin/velotide");
    XdgAutostartItem item(qt(entry_), program);
    EXPECT_FALSE(item.isEnabled());
    item.registerItem();
    EXPECT_TRUE(item.isEnabled());
    const std::string text = AtomicFile::read(entry_).value_or("");
    EXPECT_NE(text.find("[Desktop Entry]\nType=Application\nName=Velotide\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nExec=\"/opt/Velo tide/bin/velotide\"\n"), std::string::npos) << text;

    EXPECT_FALSE(item.startsAnotherProgram());
    // A second item for the same entry file but another program counts the entry as enabled and as
    // one that starts another program.
    const XdgAutostartItem otherCopy(qt(entry_), QStringLiteral("/usr/bin/velotide"));
    EXPECT_TRUE(otherCopy.isEnabled()) << "an entry of this application that starts another copy of it starts at login";
    EXPECT_TRUE(otherCopy.startsAnotherProgram());

    item.unregisterItem();
    EXPECT_FALSE(std::filesystem::exists(entry_));
    EXPECT_FALSE(item.isEnabled());
    // Unregistering when no entry exists is not an error.
    EXPECT_NO_THROW(item.unregisterItem()) << "no entry is fine";
}

TEST_F(XdgAutostart, ProgramPathsAreQuotedAndEscaped)
{
    // The second path holds $, %, a quote and a backslash. In the file, $ becomes \\$, a quote
    // becomes \\", a backslash becomes four backslashes, and % becomes %%.
    const std::pair<QString, std::string> programs[] = {
        {QStringLiteral("/usr/bin/velotide"), "Exec=\"/usr/bin/velotide\""},
        {QStringLiteral("/home/a$b/100%/\"v\"\\x"), R"(Exec="/home/a\\$b/100%%/\\"v\\"\\\\x")"},
    };
    for (const auto& [program, line] : programs) {
        XdgAutostartItem item(qt(entry_), program);
        item.registerItem();
        EXPECT_NE(AtomicFile::read(entry_).value_or("").find("\n" + line + "\n"), std::string::npos) << line;
        EXPECT_TRUE(item.isEnabled());
    }
}

TEST_F(XdgAutostart, AHiddenOrTurnedOffEntryDoesNotStartTheProgram)
{
    XdgAutostartItem item(qt(entry_), QStringLiteral("/usr/bin/velotide"));
    const XdgAutostartItem otherCopy(qt(entry_), QStringLiteral("/opt/velotide/bin/velotide"));
    for (const char* line : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
        // registerItem writes the entry anew, which is why the isEnabled below holds after the
        // earlier appended lines.
        item.registerItem();
        // The line is appended to the [Desktop Entry] group, which is the last group in the file.
        std::ofstream(entry_, std::ios::app) << line << "\n";
        EXPECT_FALSE(item.isEnabled()) << line;
        EXPECT_FALSE(otherCopy.isEnabled()) << line;
        // When nothing starts at login, no other program is reported as starting.
        EXPECT_FALSE(otherCopy.startsAnotherProgram()) << line << ": nothing starts";
    }
    item.registerItem();
    // These keys belong to a new group, so the main group stays enabled.
    std::ofstream(entry_, std::ios::app) << "[Desktop Action other]\nExec=/bin/true\nHidden=true\n";
    EXPECT_TRUE(item.isEnabled()) << "keys of other groups do not count";
}

TEST_F(XdgAutostart, FailuresSayWhatFailed)
{
    // A file takes the autostart folder's place, so creating the folder fails.
    std::ofstream(dir_.path() / "autostart") << "a file where the folder belongs";
    XdgAutostartItem item(qt(entry_), QStringLiteral("/usr/bin/velotide"));
    try {
        item.registerItem();
        FAIL() << "registered";
    } catch (const AgendaError& e) {
        // rfind with position 0 equal to 0 means the text begins with the phrase.
        EXPECT_EQ(e.text().rfind("Could not create the folder “autostart”", 0), 0u) << e.text();
    }
    EXPECT_THROW(item.unregisterItem(), AgendaError);
}

TEST_F(XdgAutostart, TheEntryLivesInTheUsersAutostartFolder)
{
    {
        // An absolute XDG_CONFIG_HOME is used as it stands.
        ScopedEnv config("XDG_CONFIG_HOME", "/config");
        EXPECT_EQ(XdgAutostartItem::defaultEntryFile(), QStringLiteral("/config/autostart/app.velotide.Velotide.desktop"));
    }
    // A relative value is ignored, and $HOME/.config is used instead.
    ScopedEnv config("XDG_CONFIG_HOME", "relative/config");
    ScopedEnv home("HOME", "/home/ada");
    EXPECT_EQ(XdgAutostartItem::defaultEntryFile(), QStringLiteral("/home/ada/.config/autostart/app.velotide.Velotide.desktop"));
    // With HOME unset as well, the path is empty: an item for it is not enabled, and registering
    // it throws.
    ScopedEnv noHome("HOME", std::nullopt);
    EXPECT_EQ(XdgAutostartItem::defaultEntryFile(), QString());
    XdgAutostartItem nowhere(XdgAutostartItem::defaultEntryFile(), QStringLiteral("/usr/bin/velotide"));
    EXPECT_FALSE(nowhere.isEnabled());
    EXPECT_THROW(nowhere.registerItem(), AgendaError);
}
