// A sign-in ends with its connection: destroyed while the sign-in waits, or just after a
// wait ended and before the sign-in went on, the connection leaves nothing behind that goes
// on in it.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QEvent>

#include "SignInFixture.h"

using testing_support::failureOf;

namespace {

const std::string cancelled = "Google sign-in was cancelled.";

// Whether anything listens on 127.0.0.1 at `port`. Asks the system by binding a socket
// that never listens, so nothing connects to the listener.
bool listening(quint16 port)
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool taken = ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;
    ::close(probe);
    return taken;
}

// Runs `step` once, before the first queued call that the event loop delivers once `due()`
// holds: after whatever made it hold, and before anything that queued in response.
class BeforeTheNextQueuedCall : public QObject {
public:
    BeforeTheNextQueuedCall(std::function<bool()> due, std::function<void()> step)
        : due_(std::move(due)), step_(std::move(step))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && step_ && due_())
            std::exchange(step_, nullptr)();
        return false;
    }

private:
    std::function<bool()> due_;
    std::function<void()> step_;
};

class SignInEndsWithItsConnection : public SignInFixture {
protected:
    // A connection with the built-in client, which says when the sign-in looked it up: the
    // store has answered that it holds none.
    void connectWithBuiltInClient()
    {
        store.remove(CredentialStore::clientAccount);
        clientLookedUp = false;
        connection = std::make_unique<GoogleConnection>(server->endpoints(), store, [this] {
            clientLookedUp = true;
            return std::optional(client);
        }, signInSettings);
    }

    bool clientLookedUp = false;
};

// The sign-in fails as cancelled: it opens no consent page after its connection went, sends
// nothing to Google and stores nothing.
TEST_F(SignInEndsWithItsConnection, ASignInWhoseConnectionGoesEndsAsCancelled)
{
    enum class Moment { storeAnswered, codeReceived, waitingForGoogle };
    const struct Case {
        const char* why;
        Moment moment;
        bool cancelled; // the user cancelled just before
        Browser browser;
    } cases[] = {
        {"the store had found no client", Moment::storeAnswered, false, Browser::approves},
        {"the store had found no client, and the user cancelled", Moment::storeAnswered, true, Browser::approves},
        {"Google's redirect had brought a code", Moment::codeReceived, false, Browser::approves},
        {"the sign-in waited for Google", Moment::waitingForGoogle, false, Browser::staysIdle},
        {"the user had cancelled the wait for Google", Moment::waitingForGoogle, true, Browser::staysIdle},
    };
    for (const auto& c : cases) {
        connectWithBuiltInClient();
        browser = c.browser;
        consents.clear();
        std::size_t consentsOpened = 0;
        const auto destroy = [&] {
            if (c.cancelled)
                connection->cancelSignIn();
            consentsOpened = consents.size();
            connection.reset();
        };
        std::optional<BeforeTheNextQueuedCall> destroying;
        if (c.moment == Moment::storeAnswered)
            destroying.emplace([this] { return clientLookedUp; }, destroy);
        if (c.moment == Moment::codeReceived)
            destroying.emplace([this] { return !consents.empty() && !listening(consent().port()); }, destroy);

        auto signingIn = startSignIn();
        if (c.moment == Moment::waitingForGoogle)
            destroy();
        EXPECT_EQ(failureOf(std::move(signingIn)), cancelled) << c.why;
        EXPECT_FALSE(connection) << c.why << ": the connection went first";
        spin(std::chrono::milliseconds(50));
        EXPECT_EQ(consents.size(), consentsOpened) << c.why << ": a consent page opened after the connection went";
    }
    EXPECT_TRUE(tokenRequests().empty());
    EXPECT_EQ(store.read<std::string>(CredentialStore::refreshAccount), std::nullopt);
}

} // namespace
