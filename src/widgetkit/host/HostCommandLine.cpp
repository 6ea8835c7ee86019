#include "HostCommandLine.h"

#include <QTextStream>

#include "WidgetFamilies.h"

namespace HostCommandLine {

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
    parser.setApplicationDescription(QStringLiteral(
        "The Velotide desktop widget host.\n\nCommands:\n"
        "  run             show the placed widgets on the desktop (the default)\n"
        "  render          draw a widget to a PNG: --what, --family, --out [--design --at --scheme --mode "
        "--scale --scene]\n"
        "  timeline        print a widget's timeline as JSON: --family [--design]\n"
        "  place           place a widget: --family [--design] [--x --y]; through the running host, or into "
        "the settings when none runs\n"
        "  reload          ask the running host to reload its widgets [--kind]\n"
        "  configurations  list the running host's widgets (kind and family)\n"
        "  describe        print the running host's widgets and what they show as JSON\n"
        "  screenshot      save the whole screen as a PNG: --out (needs a display)"));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("run, render, timeline, place, reload, configurations, describe or "
                                                "screenshot (default: run)"),
                                 QStringLiteral("[command]"));
    const struct {
        const char* name;
        const char* value;
        const char* help;
    } options[] = {
        {"what", "placeholder|snapshot|entry",
         "render: the placeholder, the gallery's snapshot, or the timeline's entry shown at --at"},
        {"family", "small|medium|large|extraLarge|extraLargePortrait",
         "render, timeline, place: the widget size (the stored names, such as systemMedium, too)"},
        {"design", "ID", "render, timeline, place: the id of a saved design (default: the app's default design)"},
        {"at", "ISO-8601", "render --what entry: the moment whose entry to draw, e.g. 2026-03-04T09:30:00+01:00 "
                           "(default: now)"},
        {"scheme", "light|dark", "render: the colour scheme (default: light)"},
        {"mode", "fullColor|accented|vibrant", "render: the rendering mode (default: fullColor)"},
        {"scale", "0.1-8", "render: pixels per point (default: 2)"},
        {"out", "FILE.png", "render, screenshot: the PNG file to write"},
        {"scene", "FILE.json", "render: also write the drawn scene as JSON to this file"},
        {"kind", "KIND", "reload: only the widgets of this kind (default: all)"},
        {"x", "PIXELS", "place: the widget's left edge on the desktop, with --y (default: where it covers no other "
                        "widget)"},
        {"y", "PIXELS", "place: the widget's top edge on the desktop, with --x"},
        {"widget", "KIND", "render, timeline, place: the kind of widget (default: the first loaded, Quendle)"},
    };
    for (const auto& option : options)
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name), QString::fromUtf8(option.help),
                                            QString::fromLatin1(option.value)));
    parser.addHelpOption();
}

QString commandOf(const QCommandLineParser& parser)
{
    return parser.positionalArguments().value(0, QStringLiteral("run"));
}

std::optional<Request> request(const QCommandLineParser& parser, const WidgetPluginLoader& plugins, QString& error)
{
    Request r;
    const QString kind = parser.value(QStringLiteral("widget"));
    r.widget = kind.isEmpty() ? (plugins.widgets().empty() ? nullptr : plugins.widgets().front())
                              : plugins.widget(kind.toStdString());
    const auto family = WidgetFamilies::named(parser.value(QStringLiteral("family")).toStdString());
    const QString scheme = parser.value(QStringLiteral("scheme"));
    const QString mode = parser.value(QStringLiteral("mode"));
    if (!r.widget)
        error = kind.isEmpty() ? QStringLiteral("no widget extension found (searched %1)")
                                     .arg(WidgetPluginLoader::searchPath().join(u':'))
                               : QStringLiteral("no widget of kind \"%1\" is loaded").arg(kind);
    else if (!family)
        error = QStringLiteral("--family must be small, medium, large, extraLarge or extraLargePortrait, not \"%1\"")
                    .arg(parser.value(QStringLiteral("family")));
    else if (!scheme.isEmpty() && !WidgetAppearance::schemeNamed(scheme.toStdString()))
        error = QStringLiteral("--scheme must be light or dark, not \"%1\"").arg(scheme);
    else if (!mode.isEmpty() && !WidgetAppearance::modeNamed(mode.toStdString()))
        error = QStringLiteral("--mode must be fullColor, accented or vibrant, not \"%1\"").arg(mode);
    if (!error.isEmpty())
        return std::nullopt;
    r.family = *family;
    if (parser.isSet(QStringLiteral("design"))) {
        const std::string id = parser.value(QStringLiteral("design")).toStdString();
        r.configuration.design = AgendaDesignEntity{id, id};
    }
    r.appearance.colorScheme = WidgetAppearance::schemeNamed(scheme.toStdString()).value_or(viewkit::ColorScheme::light);
    r.appearance.renderingMode =
        WidgetAppearance::modeNamed(mode.toStdString()).value_or(viewkit::WidgetRenderingMode::fullColor);
    return r;
}

} // namespace HostCommandLine
