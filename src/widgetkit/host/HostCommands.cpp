#include "HostCommands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QUuid>

#include "PlacedWidgetStore.h"
#include "QtTextMeasurer.h"
#include "SceneJson.h"
#include "WidgetCenter.h"
#include "WidgetCenterService.h"
#include "WidgetFamilies.h"
#include "WidgetHost.h"
#include "WidgetRenderer.h"

namespace HostCommands {

namespace {

struct Request {
    const Widget* widget = nullptr;
    viewkit::WidgetFamily family = viewkit::WidgetFamily::systemLarge;
    ZentileIntent configuration;
    WidgetAppearance appearance;
};

int fail(const QString& message)
{
    QTextStream(stderr) << "velotide-widgets: " << message << Qt::endl;
    return 1;
}

void print(const QJsonDocument& document)
{
    QTextStream(stdout) << document.toJson(QJsonDocument::Indented);
}

void addOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("run, render, timeline, place, reload, "
                                                                           "configurations, describe, screenshot"));
    for (const char* name : {"what", "family", "design", "at", "scheme", "mode", "scale", "out", "scene", "kind", "x",
                             "y", "widget"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(name), QStringLiteral("value")));
    parser.addHelpOption();
}

// The widget, family, configuration and appearance the options name.
std::optional<Request> request(const QCommandLineParser& parser, const WidgetPluginLoader& plugins, QString& error)
{
    Request r;
    const QString kind = parser.value(QStringLiteral("widget"));
    r.widget = kind.isEmpty() ? (plugins.widgets().empty() ? nullptr : plugins.widgets().front())
                              : plugins.widget(kind.toStdString());
    const auto family = WidgetFamilies::named(parser.value(QStringLiteral("family")).toStdString());
    const auto scheme = WidgetAppearance::schemeNamed(parser.value(QStringLiteral("scheme")).toStdString());
    const auto mode = WidgetAppearance::modeNamed(parser.value(QStringLiteral("mode")).toStdString());
    if (!r.widget)
        error = QStringLiteral("no widget extension found (searched %1)").arg(WidgetPluginLoader::searchPath().join(u':'));
    else if (!family)
        error = QStringLiteral("unknown family \"%1\"").arg(parser.value(QStringLiteral("family")));
    if (!error.isEmpty())
        return std::nullopt;
    r.family = *family;
    if (parser.isSet(QStringLiteral("design"))) {
        const std::string id = parser.value(QStringLiteral("design")).toStdString();
        r.configuration.design = AgendaDesignEntity{id, id};
    }
    r.appearance.colorScheme = scheme.value_or(viewkit::ColorScheme::light);
    r.appearance.renderingMode = mode.value_or(viewkit::WidgetRenderingMode::fullColor);
    return r;
}

std::optional<Moment> momentOption(const QCommandLineParser& parser)
{
    if (!parser.isSet(QStringLiteral("at")))
        return Moment::now();
    const QDateTime at = QDateTime::fromString(parser.value(QStringLiteral("at")), Qt::ISODateWithMs);
    if (!at.isValid())
        return std::nullopt;
    return Moment::sinceUnixEpoch(static_cast<double>(at.toMSecsSinceEpoch()) / 1000.0);
}

// The entry that `what` names: the placeholder, the snapshot, or the timeline's entry
// shown at the given moment.
std::optional<WidgetEntry> chosenEntry(const QCommandLineParser& parser, const Request& r, QString& error)
{
    const TimelineContext context{r.family, WidgetFamilies::size(r.family), false};
    const QString what = parser.value(QStringLiteral("what"));
    if (what == QLatin1String("placeholder"))
        return r.widget->placeholder(context);
    if (what == QLatin1String("snapshot"))
        return r.widget->snapshot(r.configuration, TimelineContext{r.family, context.displaySize, true});
    if (what != QLatin1String("entry")) {
        error = QStringLiteral("--what must be placeholder, snapshot or entry");
        return std::nullopt;
    }
    const auto at = momentOption(parser);
    const WidgetTimeline timeline = r.widget->timeline(r.configuration, context);
    const auto index = at ? timeline.entryIndex(*at) : std::nullopt;
    if (!index) {
        error = at ? QStringLiteral("the timeline is empty") : QStringLiteral("--at is not an ISO 8601 date");
        return std::nullopt;
    }
    return timeline.entries[*index];
}

int render(const QCommandLineParser& parser, const WidgetPluginLoader& plugins)
{
    QString error;
    const auto r = request(parser, plugins, error);
    const auto entry = r ? chosenEntry(parser, *r, error) : std::nullopt;
    if (!entry)
        return fail(error);
    const viewkit::QtTextMeasurer measurer;
    const viewkit::Scene scene = WidgetRenderer::scene(entry->view, r->family, r->appearance, measurer);
    const double scale = parser.isSet(QStringLiteral("scale")) ? parser.value(QStringLiteral("scale")).toDouble() : 2;
    const QString out = parser.value(QStringLiteral("out"));
    if (!out.isEmpty() && !WidgetRenderer::image(scene, scale, r->appearance).save(out, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(out));
    if (parser.isSet(QStringLiteral("scene"))) {
        QFile file(parser.value(QStringLiteral("scene")));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(viewkit::sceneJson(scene))) < 0)
            return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    }
    print(QJsonDocument(entry->details));
    return 0;
}

int timeline(const QCommandLineParser& parser, const WidgetPluginLoader& plugins)
{
    QString error;
    const auto r = request(parser, plugins, error);
    if (!r)
        return fail(error);
    const WidgetTimeline t =
        r->widget->timeline(r->configuration, TimelineContext{r->family, WidgetFamilies::size(r->family), false});
    QJsonArray entries;
    for (const auto& entry : t.entries)
        entries.append(entry.details);
    const auto reloadAt = t.reloadDate(Moment::now());
    print(QJsonDocument(QJsonObject{
        {QStringLiteral("entries"), entries},
        {QStringLiteral("reloadDate"), reloadAt ? QString::fromStdString(reloadAt->iso8601()) : QString()},
    }));
    return 0;
}

int place(const QCommandLineParser& parser, const WidgetPluginLoader& plugins)
{
    QString error;
    const auto r = request(parser, plugins, error);
    if (!r)
        return fail(error);
    PlacedWidgetStore store;
    auto widgets = store.widgets();
    widgets.push_back(PlacedWidget{QUuid::createUuid().toString(QUuid::WithoutBraces), r->widget->kind(), r->family,
                                   r->configuration.design,
                                   QPoint(parser.value(QStringLiteral("x")).toInt(), parser.value(QStringLiteral("y")).toInt())});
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
    WidgetHost widgetHost(plugins, store);
    WidgetCenterService service(widgetHost);
    if (!service.publish())
        return 1;
    widgetHost.start();
    return QApplication::exec();
}

} // namespace

int run(const QStringList& arguments, WidgetPluginLoader& plugins)
{
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(arguments);
    const QString command = parser.positionalArguments().value(0, QStringLiteral("run"));
    if (command == QLatin1String("reload") || command == QLatin1String("configurations") ||
        command == QLatin1String("describe"))
        return client(command, parser);
    if (command == QLatin1String("screenshot"))
        return screenshot(parser);
    plugins.loadAll(WidgetPluginLoader::searchPath());
    if (command == QLatin1String("run"))
        return host(plugins);
    if (command == QLatin1String("render"))
        return render(parser, plugins);
    if (command == QLatin1String("timeline"))
        return timeline(parser, plugins);
    if (command == QLatin1String("place"))
        return place(parser, plugins);
    return fail(QStringLiteral("unknown command \"%1\"").arg(command));
}

} // namespace HostCommands
