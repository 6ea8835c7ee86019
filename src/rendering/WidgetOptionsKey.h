#pragma once

#include "Environment.h"
#include "WidgetOptions.h"

// The environment key of the design's options. The content view writes them
// once for the whole layout:
//     layout.environment<WidgetOptionsKey>(options)
// and every layout, row and timeline view reads them in a body that takes the environment:
//     const WidgetOptions options = environment.value<WidgetOptionsKey>();
// Where nothing has written them, they are the built-in default options.
struct WidgetOptionsKey {
    using Value = WidgetOptions;
    // The built-in default options, built once per process.
    static const WidgetOptions& defaultValue();
};

// The design's options as the environment holds them (EnvironmentValues.widgetOptions).
WidgetOptions widgetOptions(const viewkit::Environment& environment);

// The option titleLines bounded to 1...3, the range the design editor offers: the
// designs file can be edited by hand, and the layouts' row arithmetic needs a small
// positive count. Every layout reads the title line limit through this.
int boundedTitleLines(const WidgetOptions& options);
