#pragma once

#include <chrono>

#include <QDBusConnection>
#include <QString>
#include <QUrl>

#include <QCoroTask>

// Hands a web address to the user's browser the way the desktop does it, and learns
// whether that worked. Where the session bus has the desktop portal with OpenURI, the
// address goes to the portal over D-Bus and the portal's answer decides. Otherwise the
// desktop's opener program gets the address and its exit status decides. Nothing prints
// the address: the opener's output goes nowhere.
namespace DesktopBrowser {

struct Means {
    // The bus of the desktop portal.
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The program that opens addresses where there is no portal.
    QString opener = QStringLiteral("xdg-open");
    // How long the opener may run before it counts as done: a desktop without a browser
    // service of its own runs the browser inside the opener, until the user closes it.
    std::chrono::milliseconds openerLimit = std::chrono::seconds(10);
    // How long to wait for the portal's answer; it may first let the user choose a browser.
    std::chrono::milliseconds portalLimit = std::chrono::minutes(10);
};

// True once the browser has `url` (or nothing reported otherwise within the limits); false
// when the portal or the opener reported failure, or the opener could not be started.
QCoro::Task<bool> open(QUrl url, Means means);

} // namespace DesktopBrowser
