#pragma once

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

#include "DesignEnums.h"
#include "Environment.h"
#include "Geometry.h"

// The widget sizes the design gallery previews a design at; each is a widget family of
// the desktop, at that family's size in points.
enum class AgendaPreviewSize { small, medium, large, wide, tall };

namespace PreviewSizes {

// Every size, in this order.
std::vector<AgendaPreviewSize> all();
// The stored name ("small", "medium", "large", "wide", "tall"), and back.
std::string_view rawValue(AgendaPreviewSize size);
std::optional<AgendaPreviewSize> fromRawValue(std::string_view raw);
// The picker's label: the raw value with a capital first letter.
QString label(AgendaPreviewSize size);
// The widget family it shows, and its card size: 164×164, 344×164, 344×344, 704×344, 344×704.
viewkit::WidgetFamily family(AgendaPreviewSize size);
viewkit::Size cardSize(AgendaPreviewSize size);
// The sizes the picker offers for a layout: every size, for every layout, since the
// desktop's widget host places widgets of each of them.
std::vector<AgendaPreviewSize> sizes(AgendaStyle style);

} // namespace PreviewSizes
