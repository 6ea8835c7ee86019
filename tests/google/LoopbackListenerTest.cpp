#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>

#include "SignInFixture.h"

using testing_support::await;
using testing_support::failureOf;

namespace {

const QByteArray notCompleted = "Sign-in was not completed. Return to Velotide to try again.";

// A request line and header of exactly `size` bytes, padded in a header line.
QByteArray paddedTo(const QByteArray& target, qsizetype size)
{
    const QByteArray head = "GET " + target + " HTTP/1.1\r\nX-Padding: ";
    const QByteArray tail = "\r\n\r\n";
    return head + QByteArray(size - head.size() - tail.size(), 'p') + tail;
}

void runTheEventLoopBriefly()
{
    QEventLoop loop;
    QTimer::singleShot(2, &loop, [&] { loop.quit(); });
    loop.exec();
}

// A peer on a plain blocking socket: it has connected, and sent `writes`, by the time its
// constructor returns, before the event loop has run.
class RawPeer {
public:
    explicit RawPeer(quint16 port, const QByteArray& writes = {})
        : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (socket_ < 0 || ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("Could not connect to the listener.");
        send(writes);
    }
    ~RawPeer() { ::close(socket_); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void send(const QByteArray& bytes)
    {
        if (!bytes.isEmpty() && ::send(socket_, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0) != bytes.size())
            throw std::runtime_error("Could not send to the listener.");
    }

    // Takes what the listener sent; true once it has closed the connection.
    bool closed()
    {
        char buffer[4096];
        for (;;) {
            const auto got = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0) {
                answer_.append(buffer, got);
                continue;
            }
            closed_ = closed_ || got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            return closed_;
        }
    }

    // Runs the event loop until the listener has closed the connection, at most 10 s.
    bool waitUntilClosed()
    {
        QElapsedTimer clock;
        clock.start();
        while (!closed() && clock.elapsed() < 10000)
            runTheEventLoopBriefly();
        return closed_;
    }

    const QByteArray& answer() const { return answer_; }

private:
    int socket_;
    QByteArray answer_;
    bool closed_ = false;
};

// Idle peers that open a new connection as soon as the listener closes one of theirs.
class IdleCrowd : public QObject {
public:
    IdleCrowd(quint16 port, std::size_t size)
        : port_(port)
    {
        for (std::size_t i = 0; i < size; ++i)
            peers_.push_back(std::make_unique<LoopbackPeer>(port_, std::vector<QByteArray>{}));
        connect(&watch_, &QTimer::timeout, this, [this] {
            for (auto& peer : peers_) {
                if (peer->closed()) {
                    peer = std::make_unique<LoopbackPeer>(port_, std::vector<QByteArray>{});
                    ++renewals_;
                }
            }
        });
        watch_.start(1);
    }

    int renewals() const { return renewals_; }

private:
    quint16 port_;
    std::vector<std::unique_ptr<LoopbackPeer>> peers_;
    QTimer watch_;
    int renewals_ = 0;
};

class LoopbackListenerTest : public SignInFixture {
protected:
    void SetUp() override
    {
        SignInFixture::SetUp();
        browser = Browser::staysIdle;
    }

    QByteArray state() const { return QByteArray::fromStdString(consent().state()); }

    // No connection reaches its time limit while the test runs; a silent one may reach
    // `silence`.
    void withoutTimeLimits(std::chrono::milliseconds silence = std::chrono::hours(1))
    {
        signInSettings.connectionTimeLimit = std::chrono::hours(1);
        signInSettings.silentConnectionTimeLimit = silence;
        reconnect();
    }
};

// Requests that are not Google's redirect for this sign-in are answered "400 Bad Request"
// or dropped, and the sign-in waits on; its redirect still ends the wait afterwards.
TEST_F(LoopbackListenerTest, EverythingButTheRedirectLeavesTheWaitGoingOn)
{
    enum Expected { badRequest, noAnswer };
    auto signingIn = startSignIn();
    const QByteArray s = state();
    const QByteArray q = "/oauth2callback?state=" + s + "&code=c";
    struct Case {
        const char* why;
        std::vector<QByteArray> writes;
        Expected expected;
        bool finishSending = false;
    } cases[] = {
        {"POST", {"POST " + q + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n"}, badRequest},
        {"a lower-case method", {"get " + q + " HTTP/1.1\r\n\r\n"}, badRequest},
        {"no version", {"GET " + q + "\r\n\r\n"}, badRequest},
        {"HTTP/2", {browserRequest(q, "HTTP/2")}, badRequest},
        {"HTTP/2.0", {browserRequest(q, "HTTP/2.0")}, badRequest},
        {"a fourth word", {"GET " + q + " HTTP/1.1 more\r\n\r\n"}, badRequest},
        {"a tab between the words", {"GET\t" + q + " HTTP/1.1\r\n\r\n"}, badRequest},
        {"the site icon", {browserRequest("/favicon.ico")}, badRequest},
        {"the root", {browserRequest("/?state=" + s + "&code=c")}, badRequest},
        {"a trailing slash", {browserRequest("/oauth2callback/?state=" + s + "&code=c")}, badRequest},
        {"another letter case", {browserRequest("/OAuth2Callback?state=" + s + "&code=c")}, badRequest},
        {"an encoded slash after the path", {browserRequest("/oauth2callback%2F?state=" + s + "&code=c")}, badRequest},
        {"an absolute address", {browserRequest("http://127.0.0.1/oauth2callback?state=" + s + "&code=c")}, badRequest},
        {"no state", {browserRequest("/oauth2callback?code=c")}, badRequest},
        {"a wrong state", {browserRequest("/oauth2callback?state=x" + s.mid(1) + "&code=c")}, badRequest},
        {"the state in another case", {browserRequest("/oauth2callback?state=" + s.toUpper() + "&code=c")}, badRequest},
        {"two states, both right", {browserRequest(q + "&state=" + s)}, badRequest},
        {"a state without a value", {browserRequest("/oauth2callback?state&code=c")}, badRequest},
        {"neither code nor error", {browserRequest("/oauth2callback?state=" + s)}, badRequest},
        {"an empty code", {browserRequest("/oauth2callback?state=" + s + "&code=")}, badRequest},
        {"a code without a value", {browserRequest("/oauth2callback?state=" + s + "&code")}, badRequest},
        {"two codes", {browserRequest(q + "&code=d")}, badRequest},
        {"a code beside an error", {browserRequest(q + "&error=access_denied")}, badRequest},
        {"two errors", {browserRequest("/oauth2callback?state=" + s + "&error=a&error=b")}, badRequest},
        {"a bad escape", {browserRequest(q + "%G1")}, badRequest},
        {"a cut escape", {browserRequest(q + "%4")}, badRequest},
        {"a bad escape in the path", {browserRequest("/oauth2call%zzback?state=" + s + "&code=c")}, badRequest},
        {"an escape that is not UTF-8", {browserRequest(q + "%FF")}, badRequest},
        {"a raw non-ASCII character", {browserRequest(q + "\xC3\xA9")}, badRequest},
        {"a raw quote", {browserRequest(q + "\"")}, badRequest},
        {"more than 16384 bytes", {paddedTo(q, 16385)}, noAnswer},
        {"closed before the empty line", {"GET " + q + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"}, noAnswer, true},
        {"line ends without CR", {"GET " + q + " HTTP/1.1\nHost: 127.0.0.1\n\n"}, noAnswer, true},
        {"bytes that are not UTF-8", {"GET " + q + " HTTP/1.1\r\nX: \xFF\r\n\r\n"}, noAnswer, true},
        {"nothing at all", {}, noAnswer, true},
    };
    for (const auto& c : cases) {
        const auto peer = visit(c.writes, {.finishSending = c.finishSending});
        ASSERT_TRUE(peer->closed()) << c.why;
        if (c.expected == badRequest) {
            EXPECT_EQ(peer->status(), "HTTP/1.1 400 Bad Request") << c.why;
            EXPECT_TRUE(peer->body().contains(notCompleted)) << c.why;
        } else {
            EXPECT_TRUE(peer->answer().isEmpty()) << c.why << ": " << peer->answer().constData();
        }
        EXPECT_FALSE(signingIn.isReady()) << c.why << ": the wait goes on";
    }
    const auto redirect = visit({browserRequest(q)});
    EXPECT_EQ(redirect->status(), "HTTP/1.1 200 OK");
    await(std::move(signingIn));
    EXPECT_EQ(tokenRequests().size(), 1u);
}

// Each form of Google's redirect ends the wait with its code, or as declined.
TEST_F(LoopbackListenerTest, TheFormsOfTheRedirect)
{
    const std::string declined = "Google sign-in was declined. You can try again.";
    struct Case {
        const char* why;
        std::function<std::vector<QByteArray>(const QByteArray& state)> writes;
        std::string code; // received; empty when declined
    } cases[] = {
        {"HTTP/1.1", [](auto s) { return std::vector{browserRequest("/oauth2callback?state=" + s + "&code=4/0A")}; }, "4/0A"},
        {"HTTP/1.0", [](auto s) { return std::vector{browserRequest("/oauth2callback?state=" + s + "&code=4/0A", "HTTP/1.0")}; }, "4/0A"},
        {"repeated spaces", [](auto s) { return std::vector<QByteArray>{"GET   /oauth2callback?code=c&state=" + s + "   HTTP/1.1\r\n\r\n"}; }, "c"},
        {"a \"+\" stays a \"+\"", [](auto s) { return std::vector{browserRequest("/oauth2callback?state=" + s + "&code=a+b")}; }, "a+b"},
        {"an encoded code", [](auto s) { return std::vector{browserRequest("/oauth2callback?state=" + s + "&code=4%2F0A%2Bb%20c")}; }, "4/0A+b c"},
        {"encoded path and names",
         [](auto s) { return std::vector{browserRequest("/oauth2%63allback?%73tate=" + s + "&c%6Fde=x")}; }, "x"},
        {"Google's other items",
         [](auto s) { return std::vector{browserRequest("/oauth2callback?state=" + s + "&code=4/0A&scope=a%20b&authuser=0&prompt=consent")}; },
         "4/0A"},
        {"split over several writes",
         [](auto s) {
             return std::vector<QByteArray>{"GE", "T /oauth2callback?sta", "te=" + s + "&code=split HTTP/1.", "1\r\nHost: x\r\n\r", "\n"};
         },
         "split"},
        {"exactly 16384 bytes", [](auto s) { return std::vector{paddedTo("/oauth2callback?state=" + s + "&code=big", 16384)}; }, "big"},
        {"an error", [](auto s) { return std::vector{browserRequest("/oauth2callback?state=" + s + "&error=access_denied")}; }, ""},
        {"an error without a value", [](auto s) { return std::vector{browserRequest("/oauth2callback?error&state=" + s)}; }, ""},
    };
    for (const auto& c : cases) {
        auto signingIn = startSignIn();
        const auto peer = visit(c.writes(state()));
        EXPECT_EQ(peer->status(), "HTTP/1.1 200 OK") << c.why;
        EXPECT_EQ(failureOf(std::move(signingIn)), c.code.empty() ? declined : "(no error)") << c.why;
        if (!c.code.empty()) {
            EXPECT_EQ(tokenRequests().back().form().find("code")->second, c.code) << c.why;
        }
    }
}

// A slow or silent peer holds a connection no longer than its time limit, and only so many
// connections are open at once: at the limit, a new connection takes the place of the
// oldest one that has not sent a whole request. Google's redirect gets through.
TEST_F(LoopbackListenerTest, SlowAndSilentPeersCannotHoldTheListener)
{
    signInSettings.connectionTimeLimit = std::chrono::seconds(1);
    signInSettings.silentConnectionTimeLimit = std::chrono::hours(1); // only room-making closes the silent one
    signInSettings.maximumConnections = 2;
    reconnect();
    auto signingIn = startSignIn();
    LoopbackPeer silent(consent().port(), {});
    LoopbackPeer slow(consent().port(), {"G", "E", "T", " ", "/"}, {.gap = std::chrono::milliseconds(300)});
    spin(std::chrono::milliseconds(50));
    LoopbackPeer slower(consent().port(), {"G", "E", "T"}, {.gap = std::chrono::milliseconds(300)});
    EXPECT_TRUE(silent.waitUntilOver(std::chrono::seconds(3)));
    EXPECT_TRUE(silent.closed() && silent.answer().isEmpty()) << "the third connection takes the oldest one's place";
    EXPECT_FALSE(slower.over()) << "the third connection is taken";

    for (auto* peer : {&slow, &slower}) {
        EXPECT_TRUE(peer->waitUntilOver(std::chrono::seconds(3)));
        EXPECT_TRUE(peer->closed() && peer->answer().isEmpty());
    }
    EXPECT_FALSE(signingIn.isReady());
    EXPECT_EQ(visit({browserRequest("/oauth2callback?state=" + state() + "&code=c")})->status(), "HTTP/1.1 200 OK");
    await(std::move(signingIn));
}

// Any program of the user's may connect to the listener. Sixteen idle connections, each
// opened again as soon as the listener closes it, do not keep Google's redirect out.
TEST_F(LoopbackListenerTest, IdleConnectionsHeldOpenAndRenewedLeaveRoomForTheRedirect)
{
    // Only room-making can let the redirect in.
    withoutTimeLimits();
    auto signingIn = startSignIn();
    IdleCrowd crowd(consent().port(), signInSettings.maximumConnections);
    // One more idle connection, never renewed: once it is closed, the crowd holds every
    // place the listener has.
    LoopbackPeer latecomer(consent().port(), {});
    ASSERT_TRUE(latecomer.waitUntilOver(std::chrono::seconds(10)));
    EXPECT_TRUE(latecomer.closed());
    EXPECT_GE(crowd.renewals(), 1) << "the listener was full and made room";

    const auto redirect = visit({browserRequest("/oauth2callback?state=" + state() + "&code=c")});
    ASSERT_EQ(redirect->status(), "HTTP/1.1 200 OK");
    await(std::move(signingIn));
    EXPECT_EQ(tokenRequests().size(), 1u);
}

// Connections that come at once are taken one after the other before any is read. A
// redirect that has arrived whole is never closed to make room for those behind it.
TEST_F(LoopbackListenerTest, ARedirectThatHasArrivedIsNeverClosedToMakeRoom)
{
    withoutTimeLimits();
    auto signingIn = startSignIn();
    const quint16 port = consent().port();
    std::vector<std::unique_ptr<RawPeer>> idle;
    for (std::size_t i = 0; i < signInSettings.maximumConnections; ++i)
        idle.push_back(std::make_unique<RawPeer>(port));
    RawPeer redirect(port, browserRequest("/oauth2callback?state=" + state() + "&code=c"));
    for (std::size_t i = 0; i < signInSettings.maximumConnections; ++i)
        idle.push_back(std::make_unique<RawPeer>(port));

    ASSERT_TRUE(redirect.waitUntilClosed());
    ASSERT_TRUE(redirect.answer().startsWith("HTTP/1.1 200 OK\r\n")) << redirect.answer().constData();
    await(std::move(signingIn));
}

// A connection that has sent nothing within its short limit is closed; one that has begun
// its request keeps the whole connection's limit and can still finish it.
TEST_F(LoopbackListenerTest, AConnectionThatSendsNothingIsClosedFirst)
{
    withoutTimeLimits(std::chrono::milliseconds(0));
    auto signingIn = startSignIn();
    const QByteArray request = browserRequest("/oauth2callback?state=" + state() + "&code=c");
    RawPeer begun(consent().port(), request.left(20));
    RawPeer silent(consent().port());
    // The silent connection came after the begun one: its limit ends no sooner.
    ASSERT_TRUE(silent.waitUntilClosed());
    EXPECT_TRUE(silent.answer().isEmpty());
    EXPECT_FALSE(begun.closed());

    begun.send(request.mid(20));
    ASSERT_TRUE(begun.waitUntilClosed());
    EXPECT_TRUE(begun.answer().startsWith("HTTP/1.1 200 OK\r\n")) << begun.answer().constData();
    await(std::move(signingIn));
}

} // namespace
