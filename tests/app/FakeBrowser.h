#pragma once

#include <QByteArray>
#include <QUrl>

#include <QCoroTask>

#include <memory>
#include <vector>

#include "LoopbackPeer.h"

namespace model_testing {

// The user at Google's consent page, for tests that sign in through the browser: opening
// the page remembers its state and redirect port, and the user approves at once unless
// `approves` is false (then approve() does it later).
class FakeBrowser {
public:
    // The sign-in's browser opener.
    QCoro::Task<bool> open(QUrl url);
    // Google's redirect with an authorization code, to the waiting sign-in.
    void approve();

    bool approves = true;
    int consentPages = 0;
    QByteArray state;
    quint16 port = 0;

private:
    std::vector<std::unique_ptr<LoopbackPeer>> pages_;
};

} // namespace model_testing
