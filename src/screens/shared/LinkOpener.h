#pragma once

#include <QUrl>

#include <functional>

// How a screen hands a link to the desktop: a web page to the user's browser, the support
// mail link to the mail client, a "velotide" link (the agenda card's refresh arrow) to the
// application through the desktop's handler of its scheme, as the widgets' links go.
// Screens take one of these, so that a test can see which links a screen opens.
using LinkOpener = std::function<void(const QUrl& url)>;

namespace Links {

// The desktop's default handler (QDesktopServices) for the links a widget may open (web
// pages and velotide links, UrlPolicy) and for mailto links; anything else is refused and
// logged.
void openOnDesktop(const QUrl& url);

} // namespace Links
