#include "LinkOpener.h"

#include <QDesktopServices>

#include "AppLog.h"

void Links::openOnDesktop(const QUrl& url)
{
    const QString scheme = url.scheme();
    const bool known = scheme == QLatin1String("https") || scheme == QLatin1String("http")
        || scheme == QLatin1String("mailto") || scheme == QLatin1String("velotide");
    if (!known) {
        qCWarning(lifecycleLog) << "Refused to open a link of the scheme" << scheme;
        return;
    }
    if (!QDesktopServices::openUrl(url))
        qCWarning(lifecycleLog) << "The desktop could not open a link of the scheme" << scheme;
}
