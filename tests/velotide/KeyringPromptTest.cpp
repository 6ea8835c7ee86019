// While a locked keyring asks the user for its password, the application goes on: its
// windows paint and "Cancel sign-in" ends a sign-in at once. The test session's keyring is
// locked, and a stand-in for the desktop's password prompter takes the keyring's prompt and
// leaves it unanswered, as a user who has not typed yet.
#include "ShellFixture.h"

#include <QDBusConnection>
#include <QTest>
#include <QTimer>

#include "AgendaModel.h"
#include "LoginKeyring.h"
#include "SetupConnectionSection.h"
#include "SetupView.h"
#include "SilentPrompter.h"

using namespace shell_testing;

namespace {

// Counts the paint events of a window and its children.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class KeyringPrompt : public ShellFixture {};

TEST_F(KeyringPrompt, TheWindowsPaintAndCancellingASignInWorksWhileTheKeyringAsksForItsPassword)
{
    storeSignIn();
    const auto app = startedApp();
    QWidget* settings = app->openWindow(VelotideApp::settingsWindow);
    auto* section = settings->findChild<SetupView*>()->connectionSection();
    // The window's content paints in a scroll area that covers the window.
    PaintCounter painted;
    settings->installEventFilter(&painted);
    for (QWidget* child : settings->findChildren<QWidget*>())
        child->installEventFilter(&painted);

    auto prompterBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("prompter"));
    SilentPrompter prompter(prompterBus);
    ASSERT_TRUE(prompter.registered());
    const login_keyring::KeyringUnlocker unlocker;
    ASSERT_EQ(login_keyring::lock(), "");
    // Should the application wait for the prompt, the prompt ends unanswered after a while
    // and the checks below see what the application did meanwhile.
    QTimer::singleShot(8000, &prompter, [&] { prompter.leave(); });

    app->model().signIn();
    ASSERT_TRUE(waitUntil([&] { return prompter.prompts > 0; }, 5000)) << "the keyring asked for its password";
    ASSERT_TRUE(app->model().signingIn());

    const int before = painted.paints;
    settings->findChild<SetupView*>()->update();
    EXPECT_TRUE(waitUntil([&] { return painted.paints > before; }, 2000)) << "the window paints";

    QTest::mouseClick(section->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !app->model().signingIn() && !app->model().busy(); }, 2000))
        << "the sign-in ended at once";
    EXPECT_TRUE(prompter.registered()) << "while the prompt was still up";
    EXPECT_EQ(app->model().message(), QStringLiteral("Google sign-in was cancelled."));

    // The user types the keyring's password. The search for the client that the
    // cancellation cut short runs on to its end, and the test lets it end before the
    // application goes, whose store resumes no one afterwards. The store answers in order:
    // once a read shows the client, that search has ended.
    ASSERT_EQ(login_keyring::unlock(), "");
    prompter.leave();
    EXPECT_EQ(store.read<GoogleClient>(CredentialStore::clientAccount), client);
    settle();
}

