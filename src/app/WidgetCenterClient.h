#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

#include "WidgetCenterResult.h"
#include "WidgetInfo.h"

// What the application asks of the widget host: reload every widget's timeline, list the
// placed widgets, and open its Add Widget gallery.
class WidgetCenterClient {
public:
    using Configurations = WidgetCenterResult<std::vector<WidgetInfo>>;

    virtual ~WidgetCenterClient() = default;

    // Asks every placed widget for a new timeline; nothing on success, else what failed.
    virtual std::optional<QString> reloadAllTimelines() = 0;
    // Lists the placed widgets; `done` runs later on `context`'s thread with the answer.
    virtual void currentConfigurations(QObject* context, std::function<void(Configurations)> done) = 0;
    // Opens (or raises) the host's Add Widget gallery, starting the host first when it does
    // not run. Returns at once; what failed is logged.
    virtual void showAddWidgetGallery() = 0;
};
