// Opening the consent page: through a stand-in of the desktop portal on the test's session
// bus, and through a stand-in of the desktop's opener program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "DesktopBrowser.h"
#include "SignInFixture.h"

using testing_support::await;
using testing_support::failureOf;

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

const QUrl consentPage(QStringLiteral(
    "https://accounts.example/o/oauth2/v2/auth?client_id=1&redirect_uri=http%3A%2F%2F127.0.0.1%3A5%2Foauth2callback"
    "&state=Secret-State_1&code_challenge=Secret-Challenge_1&code_challenge_method=S256"));

// The desktop portal's OpenURI as the real one answers it: the call returns the request's
// object path (named after the caller and the handle_token it chose), then the signal
// Response on that object tells how the request ended.
class StandInPortal : public QDBusVirtualObject {
public:
    enum class Answer { opened, cancelled, failed, refusesTheCall, hasNoOpenURI };

    struct Call {
        QString parentWindow;
        QString uri;
        QVariantMap options;
    };

    explicit StandInPortal(Answer answer)
        : answer_(answer)
        , bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in portal")))
    {
        if (!bus_.registerVirtualObject(portalPath, this)
            || !bus_.registerService(portalService))
            throw std::runtime_error("The stand-in portal could not take its name on the session bus.");
    }
    ~StandInPortal() override
    {
        bus_.unregisterService(portalService);
        bus_.unregisterObject(portalPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in portal"));
    }

    std::vector<Call> calls() const
    {
        QMutexLocker lock(&mutex_);
        return calls_;
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != QLatin1String("org.freedesktop.portal.OpenURI") || answer_ == Answer::hasNoOpenURI) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method")));
            return true;
        }
        if (message.member() != QLatin1String("OpenURI") || message.signature() != QLatin1String("ssa{sv}")) {
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("Invalid arguments")));
            return true;
        }
        const auto arguments = message.arguments();
        const Call call{arguments[0].toString(), arguments[1].toString(),
                        qdbus_cast<QVariantMap>(arguments[2].value<QDBusArgument>())};
        {
            QMutexLocker lock(&mutex_);
            calls_.push_back(call);
        }
        if (answer_ == Answer::refusesTheCall) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                                     QStringLiteral("Could not open the address")));
            return true;
        }
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString token = call.options.value(QStringLiteral("handle_token")).toString();
        const QString handle = portalPath + QStringLiteral("/request/") + sender + u'/' + token;
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
        const uint response = answer_ == Answer::cancelled ? 1 : answer_ == Answer::failed ? 2 : 0;
        QDBusMessage signal
            = QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << QVariantMap();
        connection.send(signal);
        return true;
    }

private:
    Answer answer_;
    QDBusConnection bus_;
    mutable QMutex mutex_;
    std::vector<Call> calls_;
};

// The desktop's opener program: it notes its arguments, complains on its output with the
// address as xdg-open does, and ends with `exitCode`; with `holds`, only once the test lets
// it go, its folder is gone or the test program has ended (also when it was cut short).
class StandInOpener {
public:
    explicit StandInOpener(int exitCode, bool holds = false)
    {
        QFile script(path());
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n"
                     "dir=$(dirname \"$0\")\n"
                     "printf '%s\\n' \"$#\" \"$@\" > \"$dir/arguments\"\n"
                     "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                     "echo \"$1\"\n");
        if (holds) {
            // Holds on to none of the output it was given while it waits.
            script.write("exec >/dev/null 2>&1\n"
                         "while [ ! -e \"$dir/go\" ] && [ -e \"$0\" ] && kill -0 "
                         + QByteArray::number(QCoreApplication::applicationPid())
                         + " 2>/dev/null; do sleep 0.01; done\n");
        }
        script.write("exit " + QByteArray::number(exitCode) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path() const { return folder_.filePath(QStringLiteral("opener")); }
    bool ran() const { return QFile::exists(folder_.filePath(QStringLiteral("arguments"))); }
    // Its arguments, after their count.
    QStringList arguments() const
    {
        QFile file(folder_.filePath(QStringLiteral("arguments")));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    void letGo() const { QFile(folder_.filePath(QStringLiteral("go"))).open(QIODevice::WriteOnly); }

private:
    QTemporaryDir folder_;
};

// Whatever this process writes to its standard error while the object lives. All of it
// still reaches the standard error as it is written, copied there by a program of its own
// (tee): what is written just before this process dies, such as a sanitizer's report, is
// not lost with it.
class StandardErrorCapture {
public:
    StandardErrorCapture()
        : saved_(::fcntl(2, F_DUPFD_CLOEXEC, 3))
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            ::close(saved_);
            throw std::runtime_error("No pipe for the standard error.");
        }
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
        ::posix_spawn_file_actions_adddup2(&actions, saved_, 1);
        QByteArray file = QFile::encodeName(folder_.filePath(QStringLiteral("stderr")));
        char tee[] = "tee";
        char* arguments[] = {tee, file.data(), nullptr};
        const int started = ::posix_spawnp(&copier_, tee, &actions, nullptr, arguments, environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(ends[0]);
        if (started != 0) {
            ::close(ends[1]);
            ::close(saved_);
            throw std::runtime_error("tee could not copy the standard error.");
        }
        ::dup2(ends[1], 2);
        ::close(ends[1]);
    }
    ~StandardErrorCapture() { restore(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    QByteArray text()
    {
        restore();
        QFile file(folder_.filePath(QStringLiteral("stderr")));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    // The standard error goes back to where it went; the copier ends once it has copied
    // everything.
    void restore()
    {
        if (saved_ < 0)
            return;
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
        ::waitpid(copier_, nullptr, 0);
    }

    QTemporaryDir folder_;
    int saved_;
    pid_t copier_ = -1;
};

class DesktopBrowserTest : public SignInFixture {
protected:
    // A bus that is not connected: a session without a bus.
    static QDBusConnection noBus() { return QDBusConnection(QStringLiteral("no bus")); }
};

TEST_F(DesktopBrowserTest, ThePortalWhereThereIsOneElseTheOpenerAndWhatTheyReport)
{
    using Answer = StandInPortal::Answer;
    enum Opener { none, exits0, exits4, missing, keepsRunning };
    struct Case {
        const char* why;
        std::optional<Answer> portal; // none: a session without a bus
        Opener opener;
        bool opened;
    } cases[] = {
        {"the portal opened it", Answer::opened, none, true},
        {"the user cancelled the portal's choice", Answer::cancelled, none, false},
        {"the portal could not open it", Answer::failed, none, false},
        {"the portal refused the call", Answer::refusesTheCall, none, false},
        {"a portal without OpenURI", Answer::hasNoOpenURI, exits0, true},
        {"no bus; the opener succeeds", std::nullopt, exits0, true},
        {"no bus; the opener fails", std::nullopt, exits4, false},
        {"no bus; no opener", std::nullopt, missing, false},
        {"no bus; the browser runs inside the opener", std::nullopt, keepsRunning, true},
    };
    for (const auto& c : cases) {
        const StandInOpener opener(c.opener == exits4 ? 4 : 0, c.opener == keepsRunning);
        std::optional<StandInPortal> portal;
        if (c.portal)
            portal.emplace(*c.portal);
        DesktopBrowser::Means means;
        means.bus = c.portal ? QDBusConnection::sessionBus() : noBus();
        means.opener = c.opener == missing ? opener.path() + QStringLiteral("-missing") : opener.path();
        means.openerLimit = std::chrono::milliseconds(c.opener == keepsRunning ? 300 : 20000);

        StandardErrorCapture standardError;
        EXPECT_EQ(await(DesktopBrowser::open(consentPage, means)), c.opened) << c.why;
        EXPECT_FALSE(standardError.text().contains("Secret-State_1")) << c.why << ": the address was printed";
        opener.letGo();

        if (portal && *c.portal != Answer::hasNoOpenURI) {
            ASSERT_EQ(portal->calls().size(), 1u) << c.why;
            const auto call = portal->calls().front();
            EXPECT_EQ(call.uri, consentPage.toString(QUrl::FullyEncoded)) << c.why;
            EXPECT_EQ(call.parentWindow, QString()) << c.why;
            EXPECT_FALSE(call.options.value(QStringLiteral("handle_token")).toString().isEmpty()) << c.why;
        }
        EXPECT_EQ(opener.ran(), c.opener != none && c.opener != missing) << c.why;
        if (opener.ran()) {
            EXPECT_EQ(opener.arguments(), (QStringList{QStringLiteral("1"), consentPage.toString(QUrl::FullyEncoded)}))
                << c.why;
        }
    }
}

// The opener's exit status is read as the event loop goes on: the application keeps
// answering while the desktop is slow to open the browser.
TEST_F(DesktopBrowserTest, TheEventLoopRunsWhileTheOpenerDoes)
{
    const StandInOpener opener(4, true);
    DesktopBrowser::Means means;
    means.bus = noBus();
    means.opener = opener.path();
    auto opening = DesktopBrowser::open(consentPage, means);
    QElapsedTimer clock;
    clock.start();
    while (!opener.ran() && clock.elapsed() < 10000)
        spin(std::chrono::milliseconds(5));
    ASSERT_TRUE(opener.ran());
    spin(std::chrono::milliseconds(20));
    EXPECT_FALSE(opening.isReady()) << "the opener has not ended";
    opener.letGo();
    EXPECT_FALSE(await(std::move(opening)));
}

// A sign-in whose browser the desktop could not open ends saying so, and nothing of the
// consent page's address reaches the terminal.
TEST_F(DesktopBrowserTest, ASignInEndsWhenTheDesktopCannotOpenTheBrowser)
{
    const StandInOpener opener(3);
    signInSettings.openBrowser = [&opener](QUrl url) {
        DesktopBrowser::Means means;
        means.bus = noBus();
        means.opener = opener.path();
        return DesktopBrowser::open(std::move(url), means);
    };
    reconnect();
    StandardErrorCapture standardError;
    EXPECT_EQ(failureOf(connection->signIn()), "Could not open your browser for Google sign-in.");
    const QByteArray printed = standardError.text();
    ASSERT_TRUE(opener.ran());
    const QUrl page(opener.arguments().value(1));
    const QString state = QUrlQuery(page).queryItemValue(QStringLiteral("state"));
    EXPECT_FALSE(state.isEmpty());
    EXPECT_FALSE(printed.contains(state.toUtf8())) << printed.constData();
    EXPECT_TRUE(tokenRequests().empty());
}

} // namespace
