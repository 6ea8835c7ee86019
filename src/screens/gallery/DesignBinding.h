#pragma once

#include <functional>

#include "WidgetDesign.h"

// A two-way binding to one widget design: read gives its current value, write stores a
// changed value of it (the whole design) wherever the design lives.
struct DesignBinding {
    std::function<WidgetDesign()> read;
    std::function<void(const WidgetDesign&)> write;
};
