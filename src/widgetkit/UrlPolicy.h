#pragma once

#include <QUrl>

// Which URLs a widget may open: web pages (http, https) and the application's own
// "velotide" links. Anything else a widget hands over (file, javascript, other programs'
// schemes) is never opened.
namespace UrlPolicy {

bool mayOpen(const QUrl& url);

// Opens `url` with the desktop's handler when it may be opened; false otherwise.
bool open(const QUrl& url);

} // namespace UrlPolicy
