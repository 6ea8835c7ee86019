#pragma once

#include <QUrl>

#include <functional>

// How a screen hands a link to the desktop: a web page to the user's browser, the support
// mail link to the mail client. Screens take one of these, so that the application can
// answer its own links itself and a test can see which links a screen opens.
using LinkOpener = std::function<void(const QUrl& url)>;

namespace Links {

// The desktop's default handler (QDesktopServices) for http, https and mailto links;
// anything else is refused and logged.
void openOnDesktop(const QUrl& url);

} // namespace Links
