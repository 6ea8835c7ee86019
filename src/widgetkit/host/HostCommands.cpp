#include "HostCommands.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>
#include <QUuid>

#include "HostCommandLine.h"
#include "PlacedWidgetStore.h"
#include "RenderCommands.h"
#include "WidgetCenter.h"
#include "WidgetCenterService.h"
#include "WidgetFamilies.h"
#include "WidgetHost.h"

using HostCommandLine::commandOf;
using HostCommandLine::fail;
using HostCommandLine::print;

namespace HostCommands {

namespace {

// --x and --y: both or neither, whole numbers. False with `error` set when they are not.
bool positionOption(const QCommandLineParser& parser, std::optional<QPoint>& position, QString& error)
{
    const bool hasX = parser.isSet(QStringLiteral("x"));
    const bool hasY = parser.isSet(QStringLiteral("y"));
    if (!hasX && !hasY)
        return true;
    bool xOk = false;
    bool yOk = false;
    const int x = parser.value(QStringLiteral("x")).toInt(&xOk);
    const int y = parser.value(QStringLiteral("y")).toInt(&yOk);
    if (hasX && hasY && xOk && yOk) {
        position = QPoint(x, y);
        return true;
    }
    error = QStringLiteral("--x and --y go together, each a whole number of pixels");
    return false;
}

// A running host places the widget itself (it would overwrite a change to its settings);
// without one the settings are changed for its next start, which finds the widget a free
// place when none was given.
int place(const QCommandLineParser& parser, const WidgetPluginLoader& plugins)
{
    QString error;
    std::optional<QPoint> position;
    const auto r = HostCommandLine::request(parser, plugins, error);
    if (!r || !positionOption(parser, position, error))
        return fail(error);
    const QString kind = QString::fromStdString(r->widget->kind());
    const QString family = QString::fromUtf8(WidgetFamilies::name(r->family));
    const QString design = r->configuration.design ? QString::fromStdString(r->configuration.design->id) : QString();
    const auto placed = WidgetCenter().placeWidget(kind, family, design, position);
    if (placed.ok()) {
        QTextStream(stdout) << *placed.value << Qt::endl;
        return 0;
    }
    if (placed.error != WidgetCenter::hostNotRunning && placed.error != WidgetCenter::noSessionBus)
        return fail(placed.error);
    PlacedWidgetStore store;
    auto widgets = store.widgets();
    widgets.push_back(PlacedWidget{QUuid::createUuid().toString(QUuid::WithoutBraces), r->widget->kind(), r->family,
                                   r->configuration.design, position});
    store.setWidgets(widgets);
    store.setInitialized();
    QTextStream(stdout) << widgets.back().id << Qt::endl;
    return 0;
}

int client(const QString& command, const QCommandLineParser& parser)
{
    const WidgetCenter center;
    if (command == QLatin1String("reload")) {
        const QString kind = parser.value(QStringLiteral("kind"));
        const auto error = kind.isEmpty() ? center.reloadAllTimelines() : center.reloadTimelines(kind);
        return error ? fail(*error) : 0;
    }
    if (command == QLatin1String("describe")) {
        const auto described = center.describeWidgets();
        if (!described.ok())
            return fail(described.error);
        print(QJsonDocument::fromJson(described.value->toUtf8()));
        return 0;
    }
    const auto configurations = center.currentConfigurations();
    if (!configurations.ok())
        return fail(configurations.error);
    for (const auto& info : *configurations.value)
        QTextStream(stdout) << info.kind << ' ' << info.family << Qt::endl;
    return 0;
}

int screenshot(const QCommandLineParser& parser)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString out = parser.value(QStringLiteral("out"));
    if (!screen || out.isEmpty() || !screen->grabWindow(0).save(out, "PNG"))
        return fail(QStringLiteral("cannot take a screenshot to \"%1\"").arg(out));
    return 0;
}

int host(WidgetPluginLoader& plugins)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    PlacedWidgetStore store;
    SystemTimeWatcher systemTime(SystemTimeSources::system());
    WidgetHost widgetHost(plugins, store, systemTime);
    WidgetCenterService service(widgetHost);
    if (!service.publish())
        return 1;
    widgetHost.start();
    return QApplication::exec();
}

} // namespace

Platform platformFor(const QStringList& arguments)
{
    QCommandLineParser parser;
    HostCommandLine::addOptions(parser);
    // Help, and arguments that do not parse (answered with an error), need no platform.
    if (!parser.parse(arguments) || parser.isSet(QStringLiteral("help")))
        return Platform::none;
    const QString command = commandOf(parser);
    if (command == QLatin1String("run"))
        return Platform::desktop;
    if (command == QLatin1String("screenshot"))
        return Platform::display;
    if (command == QLatin1String("render"))
        return Platform::offscreen;
    return Platform::none;
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

int run(const QStringList& arguments, WidgetPluginLoader& plugins)
{
    QCommandLineParser parser;
    HostCommandLine::addOptions(parser);
    parser.process(arguments);
    const QString command = commandOf(parser);
    if (command == QLatin1String("reload") || command == QLatin1String("configurations") ||
        command == QLatin1String("describe"))
        return client(command, parser);
    if (command == QLatin1String("screenshot"))
        return screenshot(parser);
    plugins.loadAll(WidgetPluginLoader::searchPath());
    if (command == QLatin1String("run"))
        return host(plugins);
    if (command == QLatin1String("render"))
        return RenderCommands::render(parser, plugins);
    if (command == QLatin1String("timeline"))
        return RenderCommands::timeline(parser, plugins);
    if (command == QLatin1String("place"))
        return place(parser, plugins);
    return fail(QStringLiteral("unknown command \"%1\"").arg(command));
}

} // namespace HostCommands
