#include "LogindWakeSource.h"

LogindWakeSource::LogindWakeSource(QDBusConnection bus, QObject* parent) : WakeSource(parent)
{
    // Only the login manager's own signal counts: the match names its service, so the
    // bus delivers the signal of whoever owns that name and nobody else's.
    listening_ = bus.isConnected()
        && bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                       SLOT(prepareForSleep(bool)));
}

void LogindWakeSource::prepareForSleep(bool starting)
{
    if (!starting)
        emit woke();
}
