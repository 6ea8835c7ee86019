/*
 * Reaches the widget host over the session bus. When the gallery is asked for while no host runs,
 * it starts the host detached and retries on a timer until the host answers or the attempts run
 * out. Failures are logged rather than returned.
 */
#include "SessionWidgetCenter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "AppLog.h"

namespace {

const QString hostName = QStringLiteral("velotide-widgets");

void logFailure(const QString& failure)
{
    qCWarning(widgetsLog).noquote() << QStringLiteral("Could not open the Add Widget gallery: %1").arg(failure);
}

// Asks a host that was just started for its gallery once it has come onto the bus.
void askWhenRunning(WidgetCenter center, int attemptsLeft)
{
    // The timer belongs to the application object, so each retry runs on its event loop; 100
    // attempts 100 ms apart give the host about ten seconds.
    QTimer::singleShot(SessionWidgetCenter::galleryAttemptMilliseconds, QCoreApplication::instance(),
                       [center, attemptsLeft] {
                           const auto failure = center.showAddWidgetGallery();
                           // Only a host still absent with attempts left is retried; any other
                           // failure, including absence on the last attempt, is logged.
                           if (failure == WidgetCenter::hostNotRunning && attemptsLeft > 1)
                               askWhenRunning(center, attemptsLeft - 1);
                           else if (failure)
                               logFailure(*failure);
                       });
}

} // namespace

QString SessionWidgetCenter::defaultHostProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + hostName;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(hostName);
}

SessionWidgetCenter::SessionWidgetCenter(QDBusConnection bus, QString hostProgram)
    : center_(std::move(bus)), hostProgram_(std::move(hostProgram))
{
}

void SessionWidgetCenter::showAddWidgetGallery()
{
    const auto failure = center_.showAddWidgetGallery();
    if (failure != WidgetCenter::hostNotRunning) {
        if (failure)
            logFailure(*failure);
        return;
    }
    // An empty host program, when none was found, is reported as a host that could not be started.
    if (hostProgram_.isEmpty() || !QProcess::startDetached(hostProgram_, {QStringLiteral("run")})) {
        logFailure(QStringLiteral("the widget host %1 could not be started.")
                       .arg(hostProgram_.isEmpty() ? hostName : hostProgram_));
        return;
    }
    askWhenRunning(center_, galleryAttempts);
}
