#include "UrlPolicy.h"

#include <QDesktopServices>

namespace UrlPolicy {

bool mayOpen(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme(); // QUrl lower-cases the scheme
    if (scheme == QLatin1String("velotide"))
        return true;
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool open(const QUrl& url)
{
    return mayOpen(url) && QDesktopServices::openUrl(url);
}

} // namespace UrlPolicy
