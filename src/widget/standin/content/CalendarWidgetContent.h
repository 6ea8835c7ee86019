#pragma once

// STAND-IN until the widget rendering layer provides CalendarWidgetContent with its six
// layouts; delete this folder then. It shows the layout's name, the event count, the
// first few titles and the sample mark, so that the widget and its host can be built and
// checked end to end.
#include "AgendaSnapshot.h"
#include "DesignEnums.h"
#include "Moment.h"
#include "View.h"
#include "WidgetOptions.h"

struct CalendarWidgetContent {
    AgendaStyle style = AgendaStyle::upNext;
    AgendaSnapshot snapshot;
    Moment date;
    bool sample = false;
    WidgetOptions options;

    viewkit::View body() const;
};
