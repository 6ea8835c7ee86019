// The application's settings, shared by its parts: every write is on disk at once, and a
// change made through the shared object reaches its other readers.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AtomicFile.h"
#include "TestSupport.h"
#include "UserDefaults.h"

using testing_support::TempDir;

class SharedDefaults : public testing::Test {
protected:
    TempDir dir_;
    const QString file_ = QString::fromStdString((dir_.path() / "settings.ini").string());
};

TEST_F(SharedDefaults, AnnouncesEachChangedValueOnce)
{
    UserDefaults defaults(file_);
    QSignalSpy changed(&defaults, &UserDefaults::changed);
    const QString key = UserDefaults::showInMenuBarKey;

    const struct {
        const char* step;
        std::function<void()> write;
        bool announced;
    } steps[] = {
        {"first value", [&] { defaults.setBoolean(key, false); }, true},
        {"the same value again", [&] { defaults.setBoolean(key, false); }, false},
        {"another value", [&] { defaults.setBoolean(key, true); }, true},
        {"removed", [&] { defaults.remove(key); }, true},
        {"removed again", [&] { defaults.remove(key); }, false},
        {"a text", [&] { defaults.setString(key, QStringLiteral("x")); }, true},
    };
    for (const auto& s : steps) {
        changed.clear();
        s.write();
        ASSERT_EQ(changed.size(), s.announced ? 1 : 0) << s.step;
        if (s.announced) {
            EXPECT_EQ(changed.front().front().toString(), key) << s.step;
        }
    }
}

TEST_F(SharedDefaults, AFlagReadBackFromTheFileIsNotAChange)
{
    {
        UserDefaults writer(file_);
        writer.setBoolean(UserDefaults::showInMenuBarKey, true);
    }
    UserDefaults defaults(file_);
    QSignalSpy changed(&defaults, &UserDefaults::changed);
    defaults.setBoolean(UserDefaults::showInMenuBarKey, true);
    EXPECT_EQ(changed.size(), 0) << "the stored text \"true\" is the same flag";
    defaults.setBoolean(UserDefaults::showInMenuBarKey, false);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(UserDefaults(file_).boolean(UserDefaults::showInMenuBarKey, true)) << "on disk at once";
}

namespace {

// Runs `write` while no file of this process may grow past `bytes`, as on a full disk.
bool withFileSizeLimit(rlim_t bytes, const std::function<bool()>& write)
{
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const bool stored = write();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    return stored;
}

} // namespace

// A write that cannot be stored is refused as a whole: the value read stays the one on
// disk (which the next launch reads), the readers are told to read it again, and the
// failure is said in words.
TEST_F(SharedDefaults, AWriteThatCannotBeStoredKeepsTheStoredValueAndSaysWhy)
{
    const QString key = UserDefaults::calendarIDKey;
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::function<bool(UserDefaults&)> write;
        const char* says;
    };
    const auto plainWrite = [&](UserDefaults& d) { return d.setString(key, QStringLiteral("new")); };
    const Case cases[] = {
        {"a folder in its place",
         [&] {
             std::filesystem::remove(file_.toStdString());
             std::filesystem::create_directory(file_.toStdString());
         },
         plainWrite, "“settings.ini”"},
        {"a full disk", [] {}, [&](UserDefaults& d) { return withFileSizeLimit(8, [&] { return plainWrite(d); }); },
         "“settings.ini”"},
        {"a read-only file",
         [&] {
             std::filesystem::permissions(file_.toStdString(), std::filesystem::perms::owner_read);
             std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         },
         plainWrite, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "a read-only file" && ::geteuid() == 0) {
            std::cout << "[ SKIPPED  ] a read-only file: root writes it all the same\n";
            continue;
        }
        std::filesystem::remove_all(file_.toStdString());
        ASSERT_TRUE(UserDefaults(file_).setString(key, QStringLiteral("old")));
        c.breakIt();
        UserDefaults defaults(file_);
        QSignalSpy changed(&defaults, &UserDefaults::changed);
        QSignalSpy failed(&defaults, &UserDefaults::writeFailed);

        EXPECT_FALSE(c.write(defaults));
        ASSERT_EQ(failed.size(), 1);
        const QString text = failed.front().front().toString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("The change to your settings was not kept."))) << text.toStdString();
        EXPECT_EQ(changed.size(), 1) << "readers that show the refused value read it again";
        const std::optional<QString> stored = c.name == std::string("a folder in its place")
            ? std::nullopt : std::optional(QStringLiteral("old"));
        EXPECT_EQ(defaults.string(key), stored) << "what is read is what is stored";
        EXPECT_EQ(UserDefaults(file_).string(key), stored) << "what the next launch reads";

        std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_all);
        std::filesystem::remove_all(file_.toStdString());
        EXPECT_TRUE(defaults.setString(key, QStringLiteral("again"))) << "a later write goes through";
        EXPECT_EQ(UserDefaults(file_).string(key), QStringLiteral("again"));
    }
}

// A write killed halfway (here by the file size limit, whose signal ends the process) leaves
// nothing in the temporary folder, and beside the settings only temporary files that the
// next write removes once they are stale. The settings are those of the last write that
// went through, kept for the owner alone.
TEST_F(SharedDefaults, AKilledWriteLeavesOnlyWhatTheNextWriteRemoves)
{
    TempDir temporaryFolder;
    const testing_support::ScopedEnv tmpdir("TMPDIR", temporaryFolder.path().string());
    ASSERT_TRUE(UserDefaults(file_).setString(UserDefaults::calendarIDKey, QStringLiteral("team")));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit small{64, 64};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        UserDefaults(file_).setString(UserDefaults::calendarIDKey, QString(1024, u'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write is killed halfway";

    const auto namesIn = [](const std::filesystem::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    };
    EXPECT_EQ(namesIn(temporaryFolder.path()), std::set<std::string>{});
    const auto left = namesIn(dir_.path());
    ASSERT_GT(left.size(), 1u) << "its temporary files stay until they are stale";
    for (const auto& name : left) {
        if (name != "settings.ini")
            std::filesystem::last_write_time(dir_.path() / name, std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::seconds(AtomicFile::staleTemporarySeconds + 1));
    }

    UserDefaults defaults(file_);
    EXPECT_EQ(defaults.string(UserDefaults::calendarIDKey), QStringLiteral("team"));
    ASSERT_TRUE(defaults.setBoolean(UserDefaults::showInMenuBarKey, false));
    EXPECT_EQ(namesIn(dir_.path()), std::set<std::string>{"settings.ini"});
    EXPECT_EQ(namesIn(temporaryFolder.path()), std::set<std::string>{});
    const UserDefaults next(file_);
    EXPECT_EQ(next.string(UserDefaults::calendarIDKey), QStringLiteral("team"));
    EXPECT_FALSE(next.boolean(UserDefaults::showInMenuBarKey, true));
    EXPECT_EQ(std::filesystem::status(file_.toStdString()).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A settings file far larger than the application's few values is not read (reading and
// rewriting it would hold the application for seconds): it is kept aside, the settings
// start from their defaults, and that is said once.
TEST_F(SharedDefaults, AHugeFileIsKeptAsideAndTheSettingsStartAfresh)
{
    std::string huge = "[General]\nshowInMenuBar=false\n";
    for (int i = 0; huge.size() <= UserDefaults::maximumFileBytes; ++i)
        huge += "key" + std::to_string(i) + "=a value that nobody reads\n";
    AtomicFile::write(file_.toStdString(), huge);

    UserDefaults defaults(file_);
    const auto notice = defaults.notice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->indexOf(QStringLiteral("“settings.ini.unreadable”")), -1) << notice->toStdString();
    EXPECT_EQ(defaults.notice(), std::nullopt) << "said once";
    EXPECT_TRUE(defaults.boolean(UserDefaults::showInMenuBarKey, true)) << "from the defaults";
    EXPECT_EQ(AtomicFile::read(file_.toStdString() + ".unreadable"), huge) << "kept aside whole";
    EXPECT_FALSE(std::filesystem::exists(file_.toStdString()));

    EXPECT_TRUE(defaults.setBoolean(UserDefaults::showInMenuBarKey, false));
    UserDefaults next(file_);
    EXPECT_EQ(next.notice(), std::nullopt) << "the next launch has nothing to say";
    EXPECT_FALSE(next.boolean(UserDefaults::showInMenuBarKey, true));
    EXPECT_EQ(AtomicFile::read(file_.toStdString() + ".unreadable"), huge);

    // A file of the size of a real one is read.
    AtomicFile::write(file_.toStdString(), "[General]\ncalendarID=team\n");
    EXPECT_EQ(UserDefaults(file_).string(UserDefaults::calendarIDKey), QStringLiteral("team"));
}
