// velotide: the application. A launch while it runs already hands its links (or, without
// one, a reopen request) to the running application over the session bus and ends.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTextStream>

#include "AllocatorSettings.h"
#include "SingleInstance.h"
#include "VelotideApp.h"

namespace {

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Velotide keeps one Google Calendar on your desktop, drawn by its widgets.\n\n"
        "Started again while it runs, it brings its main window to the front, or hands the link it was given "
        "to the running Velotide and ends."));
    parser.addPositionalArgument(
        QStringLiteral("link"),
        QStringLiteral("a velotide link, as the widgets open them: velotide://refresh reloads the widgets and "
                       "fetches the agenda, velotide://open brings Velotide to the front"),
        QStringLiteral("[link]"));
    parser.addHelpOption();
    parser.addVersionOption();
}

void identify()
{
    QCoreApplication::setApplicationName(QStringLiteral("velotide"));
    QCoreApplication::setOrganizationName(QStringLiteral("velotide"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELOTIDE_VERSION));
}

int fail(const QString& message)
{
    QTextStream(stderr) << "velotide: " << message << Qt::endl;
    return 1;
}

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// Without a display this launch can only hand its request to a running Velotide.
int handOverWithoutDisplay(const QStringList& links)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(SingleInstance::serviceName()))
        return fail(QStringLiteral("no display to show Velotide on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                                   "run it in a desktop session or under xvfb-run"));
    if (const auto error = SingleInstance::handOver(bus, links))
        return fail(QStringLiteral("could not reach the running Velotide: %1").arg(*error));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    AllocatorSettings::keepFreedMemory();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments) || parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))
        || !hasDisplay()) {
        // Help, a mistake or no display: none of them needs the screen.
        QCoreApplication core(argc, argv);
        identify();
        parser.process(QCoreApplication::arguments());
        return handOverWithoutDisplay(parser.positionalArguments());
    }
    const QStringList links = parser.positionalArguments();

    QApplication application(argc, argv);
    identify();
    QGuiApplication::setDesktopFileName(QStringLiteral(VELOTIDE_APP_ID));

    SingleInstance instance;
    switch (instance.claim()) {
    case SingleInstance::Claim::handOver:
        if (const auto error = SingleInstance::handOver(QDBusConnection::sessionBus(), links)) {
            // The running one may just have quit: then this launch runs instead.
            if (instance.claim() != SingleInstance::Claim::running)
                return fail(QStringLiteral("could not reach the running Velotide: %1").arg(*error));
            break;
        }
        return 0;
    case SingleInstance::Claim::noBus:
        fail(QStringLiteral("no session bus: a second launch and the widgets' links cannot reach this one"));
        break;
    case SingleInstance::Claim::running:
        break;
    }

    VelotideApp app;
    QObject::connect(&instance, &SingleInstance::reopenRequested, &app, &VelotideApp::reopen);
    QObject::connect(&instance, &SingleInstance::linkOpened, &app, &VelotideApp::openURL);
    app.start();
    for (const QString& link : links)
        app.openURL(QUrl(link));
    return application.exec();
}
