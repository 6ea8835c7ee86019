#pragma once

#include <QJsonObject>

#include "Moment.h"
#include "View.h"

// One entry as the host sees it, whatever the widget's own entry type: the date from
// which it shows, the widget's view of it, and what it carries, for scripting and checks.
struct WidgetEntry {
    Moment date;
    viewkit::View view;
    QJsonObject details;
};
