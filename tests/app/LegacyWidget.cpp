// A widget extension of an earlier kind than the application's "Quendle": the widget
// host shows it like any other, and the census counts it as left from earlier versions.
#include <QJsonObject>

#include "AgendaProvider.h"
#include "AppIntentConfiguration.h"
#include "VelotideWidget.h"
#include "WidgetPlugin.h"
#include "ZentileView.h"

namespace {

const Widget& legacyWidget()
{
    static const AppIntentConfiguration<AgendaEntry> widget(
        {"VelotideAgenda", "Velotide (earlier)", "The agenda widget of an earlier version.", VelotideWidget::families()},
        std::make_unique<AgendaProvider>(), [](const AgendaEntry& entry) { return viewkit::View(ZentileView{entry}); },
        [](const AgendaEntry&) { return QJsonObject(); });
    return widget;
}

} // namespace

WIDGETKIT_MAIN(legacyWidget)
