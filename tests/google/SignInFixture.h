#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QTimer>
#include <QUrl>

#include "GoogleFixture.h"
#include "LoopbackPeer.h"

// A browser sign-in against the fake Google server, with a test "browser" that gets the
// consent page's address and, like a user at Google's consent page, approves, declines or
// does nothing. Approving calls the loopback redirect with `code`.
class SignInFixture : public GoogleFixture {
protected:
    // A browser that fails is known to have failed after a turn of the event loop, as the
    // desktop's answer comes; one that fails at once, within the call that opens it.
    enum class Browser { approves, declines, staysIdle, fails, failsAtOnce };

    // The consent page's address as the browser got it.
    struct Consent {
        QByteArray url;  // fully encoded
        std::string query; // still encoded
        std::multimap<std::string, std::string> items; // decoded

        // The one value of `name`; "(absent)" or "(repeated)" otherwise.
        std::string item(const std::string& name) const;
        quint16 port() const; // of the redirect address
        std::string state() const { return item("state"); }
    };

    static inline const std::string codeGrantAnswer = R"({"access_token": "access-code", "expires_in": 3599,
        "refresh_token": "1//fresh+token/x", "scope": "openid https://www.googleapis.com/auth/calendar.readonly"})";

    SignInFixture();
    void SetUp() override;

    QCoro::Task<bool> openBrowser(QUrl url);
    // The redirect that Google sends the browser to, for the latest consent page; the
    // query items are added as they stand (already encoded).
    QByteArray redirectTarget(const std::string& items) const;
    // Sends `request` to the latest consent page's loopback port and waits for the end.
    std::unique_ptr<LoopbackPeer> visit(std::vector<QByteArray> writes, LoopbackPeer::Options options = {});
    // Runs the event loop for `time`.
    static void spin(std::chrono::milliseconds time);
    // Starts a sign-in and runs the event loop until it has opened its consent page (it
    // first asks the credential store for the client) or has ended.
    QCoro::Task<void> startSignIn();

    const Consent& consent() const { return consents.back(); }
    std::vector<Request> tokenRequests() const { return server->tokenRequests(); }

    Browser browser = Browser::approves;
    std::string code = "4%2F0Ab+Cd"; // as the browser sends it; "4/0Ab+Cd" decoded
    std::vector<Consent> consents;
    std::vector<std::unique_ptr<LoopbackPeer>> browserPages; // the redirects the browser loaded
};
