// The application's settings, shared by its parts: every write is on disk at once, and a
// change made through the shared object reaches its other readers.
#include <gtest/gtest.h>

#include <QSignalSpy>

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
