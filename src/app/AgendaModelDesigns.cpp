// The state object's design editing, the debounced design save and the widget census.
#include "AgendaModel.h"

#include <QStringList>
#include <QUuid>

#include <algorithm>

#include "AppLog.h"
#include "WidgetPreferencesStore.h"

namespace {

// `base`, or else the first of "base 2", "base 3"… that no design is named (exactly).
std::string freeName(const std::string& base, const std::vector<WidgetDesign>& designs)
{
    const auto taken = [&](const std::string& name) {
        return std::any_of(designs.begin(), designs.end(), [&](const WidgetDesign& d) { return d.name == name; });
    };
    std::string candidate = base;
    for (int number = 2; taken(candidate); ++number)
        candidate = base + " " + std::to_string(number);
    return candidate;
}

// "Quendle:systemMedium, Other:systemSmall": each widget's kind and family.
QString describeWidgets(const std::vector<WidgetInfo>& widgets)
{
    QStringList entries;
    for (const auto& widget : widgets)
        entries << widget.kind + u':' + widget.family;
    return entries.join(QStringLiteral(", "));
}

} // namespace

void AgendaModel::scheduleDesignSave()
{
    if (previewMode_)
        return;
    // Each edit starts the wait afresh; one save follows the last edit of a burst.
    designSaveTimer_.start();
}

bool AgendaModel::applyDesigns()
{
    if (!previewMode_) {
        try {
            WidgetPreferencesStore::save(widgetPreferences_);
        } catch (const std::exception& error) {
            setDesignError(QString::fromUtf8(error.what()));
            return false;
        }
    }
    setAppliedPreferences(widgetPreferences_);
    setDesignError({});
    if (!previewMode_)
        reloadWidgets();
    return true;
}

QString AgendaModel::addDesign(AgendaStyle style, const std::optional<WidgetDesign>& copying)
{
    WidgetDesign design;
    if (copying) {
        design = *copying;
        design.name += " copy";
    } else {
        design.name = std::string(displayTitle(style));
        design.style = style;
    }
    design.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
    design.name = freeName(design.name, widgetPreferences_.designs);
    WidgetPreferences preferences = widgetPreferences_;
    preferences.designs.push_back(design);
    setWidgetPreferences(preferences);
    return QString::fromStdString(design.id);
}

void AgendaModel::removeDesign(const QString& id)
{
    const std::string removed = id.toStdString();
    WidgetPreferences preferences = widgetPreferences_;
    std::erase_if(preferences.designs, [&](const WidgetDesign& d) { return d.id == removed; });
    // The last design stays, also when every design left bears the removed id.
    if (widgetPreferences_.designs.size() <= 1 || preferences.designs.empty())
        return;
    setWidgetPreferences(preferences);
    if (preferences.defaultDesignID == removed) {
        preferences.defaultDesignID = preferences.designs.front().id;
        setWidgetPreferences(preferences);
    }
}

void AgendaModel::checkWidgets()
{
    if (previewMode_)
        return;
    services_.widgets->currentConfigurations(this, [this](const WidgetCenterClient::Configurations& answer) {
        if (answer.ok())
            qCInfo(widgetsLog).noquote() << QStringLiteral("Configured widgets: %1; %2")
                                                 .arg(answer.value->size())
                                                 .arg(describeWidgets(*answer.value));
        else
            qCCritical(widgetsLog).noquote() << QStringLiteral("Widget configuration lookup failed: %1").arg(answer.error);
        applyCensus(answer);
    });
}

void AgendaModel::applyCensus(const WidgetCenterClient::Configurations& answer)
{
    if (!answer.ok()) {
        // The counts of the last census that worked stay.
        setWidgetCheckError(QStringLiteral("macOS could not check your widgets. Try Check again."));
        return;
    }
    const auto& widgets = *answer.value;
    setWidgetCount(static_cast<int>(widgets.size()));
    setLegacyWidgetCount(static_cast<int>(std::count_if(
        widgets.begin(), widgets.end(), [](const WidgetInfo& w) { return w.kind != QLatin1String(widgetKind); })));
    setWidgetCheckError({});
}
