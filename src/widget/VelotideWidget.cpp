#include "VelotideWidget.h"

#include <QJsonObject>
#include <QString>

#include <memory>

#include "AgendaProvider.h"
#include "AppIntentConfiguration.h"
#include "ZentileView.h"

namespace {

QJsonObject entryDetails(const AgendaEntry& entry)
{
    return QJsonObject{
        {QStringLiteral("date"), QString::fromStdString(entry.date.iso8601())},
        {QStringLiteral("sample"), entry.sample},
        {QStringLiteral("design"), QString::fromStdString(entry.design.id)},
        {QStringLiteral("style"), QString::fromUtf8(caseName(entry.design.style))},
        {QStringLiteral("connected"), entry.snapshot->connected},
        {QStringLiteral("events"), static_cast<qint64>(entry.snapshot->events.size())},
    };
}

} // namespace

std::vector<viewkit::WidgetFamily> VelotideWidget::families()
{
    using viewkit::WidgetFamily;
    return {WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge,
            WidgetFamily::systemExtraLarge, WidgetFamily::systemExtraLargePortrait};
}

const Widget& VelotideWidget::body()
{
    static const AppIntentConfiguration<AgendaEntry> widget(
        {std::string(kind), std::string(displayName), std::string(description), families()},
        std::make_unique<AgendaProvider>(), [](const AgendaEntry& entry) { return viewkit::View(ZentileView{entry}); },
        entryDetails);
    return widget;
}
