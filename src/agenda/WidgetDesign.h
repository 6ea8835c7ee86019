#pragma once

#include <string>

#include "DesignEnums.h"
#include "WidgetOptions.h"

// One widget design: a named layout with its rendering options.
struct WidgetDesign {
    std::string id;   // stable identifier; new designs get a lower-case UUID
    std::string name; // shown in the gallery and the widget's configuration
    AgendaStyle style = AgendaStyle::upNext;
    WidgetOptions options;

    bool operator==(const WidgetDesign&) const = default;
};
