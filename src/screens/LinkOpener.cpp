#include "LinkOpener.h"

#include <QDesktopServices>

#include "AppLog.h"

void Links::openOnDesktop(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http") && scheme != QLatin1String("mailto")) {
        qCWarning(lifecycleLog) << "Refused to open a link of the scheme" << scheme;
        return;
    }
    if (!QDesktopServices::openUrl(url))
        qCWarning(lifecycleLog) << "The desktop could not open a link of the scheme" << scheme;
}
