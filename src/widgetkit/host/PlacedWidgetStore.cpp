#include "PlacedWidgetStore.h"

#include "WidgetFamilies.h"

namespace {

const QString arrayKey = QStringLiteral("widgets");

PlacedWidget readWidget(const QSettings& settings)
{
    PlacedWidget widget;
    widget.id = settings.value(QStringLiteral("id")).toString();
    widget.kind = settings.value(QStringLiteral("kind")).toString().toStdString();
    widget.family = WidgetFamilies::named(settings.value(QStringLiteral("family")).toString().toStdString())
                        .value_or(viewkit::WidgetFamily::systemLarge);
    if (settings.contains(QStringLiteral("designID")))
        widget.design = AgendaDesignEntity{settings.value(QStringLiteral("designID")).toString().toStdString(),
                                           settings.value(QStringLiteral("designName")).toString().toStdString()};
    if (settings.contains(QStringLiteral("position")))
        widget.position = settings.value(QStringLiteral("position")).toPoint();
    return widget;
}

void writeWidget(QSettings& settings, const PlacedWidget& widget)
{
    settings.setValue(QStringLiteral("id"), widget.id);
    settings.setValue(QStringLiteral("kind"), QString::fromStdString(widget.kind));
    settings.setValue(QStringLiteral("family"), QString::fromUtf8(WidgetFamilies::name(widget.family)));
    if (widget.design) {
        settings.setValue(QStringLiteral("designID"), QString::fromStdString(widget.design->id));
        settings.setValue(QStringLiteral("designName"), QString::fromStdString(widget.design->name));
    }
    if (widget.position)
        settings.setValue(QStringLiteral("position"), *widget.position);
}

} // namespace

PlacedWidgetStore::PlacedWidgetStore() : settings_(QStringLiteral("velotide"), QStringLiteral("widgets")) {}

PlacedWidgetStore::PlacedWidgetStore(const QString& fileName) : settings_(fileName, QSettings::IniFormat) {}

std::vector<PlacedWidget> PlacedWidgetStore::widgets() const
{
    settings_.sync();
    std::vector<PlacedWidget> result;
    const int count = settings_.beginReadArray(arrayKey);
    for (int i = 0; i < count; ++i) {
        settings_.setArrayIndex(i);
        PlacedWidget widget = readWidget(settings_);
        if (!widget.id.isEmpty() && !widget.kind.empty())
            result.push_back(std::move(widget));
    }
    settings_.endArray();
    return result;
}

void PlacedWidgetStore::setWidgets(const std::vector<PlacedWidget>& widgets)
{
    settings_.remove(arrayKey);
    settings_.beginWriteArray(arrayKey, static_cast<int>(widgets.size()));
    for (int i = 0; i < static_cast<int>(widgets.size()); ++i) {
        settings_.setArrayIndex(i);
        writeWidget(settings_, widgets[static_cast<std::size_t>(i)]);
    }
    settings_.endArray();
    settings_.sync();
}

bool PlacedWidgetStore::initialized() const
{
    return settings_.value(QStringLiteral("initialized"), false).toBool();
}

void PlacedWidgetStore::setInitialized()
{
    settings_.setValue(QStringLiteral("initialized"), true);
    settings_.sync();
}

viewkit::WidgetRenderingMode PlacedWidgetStore::renderingMode() const
{
    const QString name = settings_.value(QStringLiteral("renderingMode")).toString();
    return WidgetAppearance::modeNamed(name.toStdString()).value_or(viewkit::WidgetRenderingMode::fullColor);
}

void PlacedWidgetStore::setRenderingMode(viewkit::WidgetRenderingMode mode)
{
    settings_.setValue(QStringLiteral("renderingMode"), QString::fromUtf8(WidgetAppearance::modeName(mode)));
    settings_.sync();
}

std::optional<viewkit::ColorScheme> PlacedWidgetStore::colorScheme() const
{
    return WidgetAppearance::schemeNamed(settings_.value(QStringLiteral("colorScheme")).toString().toStdString());
}
