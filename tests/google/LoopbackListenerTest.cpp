#include <gtest/gtest.h>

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

class LoopbackListenerTest : public SignInFixture {
protected:
    void SetUp() override
    {
        SignInFixture::SetUp();
        browser = Browser::staysIdle;
    }

    QByteArray state() const { return QByteArray::fromStdString(consent().state()); }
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
// connections are open at once; Google's redirect gets through once they are gone.
TEST_F(LoopbackListenerTest, SlowAndSilentPeersCannotHoldTheListener)
{
    signInSettings.connectionTimeLimit = std::chrono::seconds(1);
    signInSettings.maximumConnections = 2;
    reconnect();
    auto signingIn = startSignIn();
    LoopbackPeer silent(consent().port(), {});
    LoopbackPeer slow(consent().port(), {"G", "E", "T", " ", "/"}, {.gap = std::chrono::milliseconds(300)});
    spin(std::chrono::milliseconds(50));
    const auto beyondTheLimit = visit({browserRequest("/oauth2callback?state=" + state() + "&code=c")});
    EXPECT_TRUE(beyondTheLimit->closed() && beyondTheLimit->answer().isEmpty()) << "a third connection is closed at once";
    EXPECT_FALSE(silent.over());

    for (auto* peer : {&silent, &slow}) {
        EXPECT_TRUE(peer->waitUntilOver(std::chrono::seconds(3)));
        EXPECT_TRUE(peer->closed() && peer->answer().isEmpty());
    }
    EXPECT_FALSE(signingIn.isReady());
    EXPECT_EQ(visit({browserRequest("/oauth2callback?state=" + state() + "&code=c")})->status(), "HTTP/1.1 200 OK");
    await(std::move(signingIn));
}

} // namespace
