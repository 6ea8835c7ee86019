#include "LinkOpener.h"

#include <QDesktopServices>

#include "AppLog.h"
#include "UrlPolicy.h"

void Links::openOnDesktop(const QUrl& url)
{
    const QString scheme = url.scheme();
    // The screens show the widgets' own links (events, the day in the web calendar, the
    // refresh arrow), and the support address besides.
    const bool known = UrlPolicy::mayOpen(url) || scheme == QLatin1String("mailto");
    if (!known) {
        qCWarning(lifecycleLog) << "Refused to open a link of the scheme" << scheme;
        return;
    }
    if (!QDesktopServices::openUrl(url))
        qCWarning(lifecycleLog) << "The desktop could not open a link of the scheme" << scheme;
}
