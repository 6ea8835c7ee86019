#include "WidgetOptionsKey.h"

#include <algorithm>

const WidgetOptions& WidgetOptionsKey::defaultValue()
{
    static const WidgetOptions defaults;
    return defaults;
}

WidgetOptions widgetOptions(const viewkit::Environment& environment)
{
    return environment.value<WidgetOptionsKey>();
}

int boundedTitleLines(const WidgetOptions& options)
{
    return static_cast<int>(std::clamp<std::int64_t>(options.titleLines, 1, 3));
}
