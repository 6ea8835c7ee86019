#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

#include <QUrl>

#include <QCoroTask>

// How a browser sign-in meets the user: how it opens Google's consent page, how long it
// waits for Google's redirect, and how its loopback listener treats connections. The
// application keeps the defaults; tests play the browser and shorten the waits.
struct GoogleSignInSettings {
    // Hands `url` to the user's browser; false once that is known to have failed. The
    // sign-in waits for Google meanwhile.
    using BrowserOpener = std::function<QCoro::Task<bool>(QUrl url)>;

    // The desktop's default browser (DesktopBrowser: the portal, else the desktop's
    // opener); http and https addresses only, anything else is refused.
    static QCoro::Task<bool> openInBrowser(QUrl url);

    BrowserOpener openBrowser = &openInBrowser;
    // How long the sign-in waits for Google's redirect.
    std::chrono::milliseconds waitLimit = std::chrono::seconds(600);
    // How long one loopback connection may take to send its request and be answered. A
    // browser needs milliseconds; a slow peer is dropped.
    std::chrono::milliseconds connectionTimeLimit = std::chrono::seconds(10);
    // How long a loopback connection may stay open without sending anything. A browser
    // sends its request as soon as it has connected.
    std::chrono::milliseconds silentConnectionTimeLimit = std::chrono::seconds(2);
    // How many loopback connections may be open at once. A connection beyond them takes the
    // place of the oldest one that has not sent a whole request, so that idle connections
    // never keep the browser's redirect out; when every open connection has sent one (they
    // are being answered), it is closed at once.
    std::size_t maximumConnections = 16;
};
