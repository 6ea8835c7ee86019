#pragma once

#include "AgendaSnapshot.h"
#include "Moment.h"
#include "WidgetDesign.h"

// One timeline entry of the widget: the agenda and the design to render from `date` on.
// Every entry holds its own copy of the snapshot and the design.
struct AgendaEntry {
    Moment date;             // from when the host shows this entry, and the moment rendered
    AgendaSnapshot snapshot; // the agenda to render
    bool sample = false;     // true only when `snapshot` is the built-in sample week
    WidgetDesign design;     // the resolved design whose style and options are rendered
};
