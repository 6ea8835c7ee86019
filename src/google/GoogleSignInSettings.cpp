/*
 * Refuses every address whose scheme is not http or https before anything is handed to
 * DesktopBrowser.
 */
#include "GoogleSignInSettings.h"

#include "DesktopBrowser.h"

QCoro::Task<bool> GoogleSignInSettings::openInBrowser(QUrl url)
{
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        co_return false;
    co_return co_await DesktopBrowser::open(std::move(url), DesktopBrowser::Means());
}
