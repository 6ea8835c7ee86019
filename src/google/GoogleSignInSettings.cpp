#include "GoogleSignInSettings.h"

#include <QDesktopServices>
#include <QUrl>

bool GoogleSignInSettings::openInBrowser(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return false;
    return QDesktopServices::openUrl(url);
}
