#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Environment.h"
#include "Geometry.h"

// The sizes a widget comes in. A placed widget and the application's previews of the same
// family have the same size, in points; the host keeps a margin of `contentInset` on
// every side between the widget's edge and its content.
namespace WidgetFamilies {

inline constexpr double contentInset = 16;

// Every family, smallest first.
std::vector<viewkit::WidgetFamily> all();

// 164×164, 344×164, 344×344, 704×344 and 344×704.
viewkit::Size size(viewkit::WidgetFamily family);

// The stored name of a family: "systemSmall", "systemMedium", …
std::string_view name(viewkit::WidgetFamily family);

// The family of a stored name, or of its short form ("small", "medium", "large",
// "extraLarge", "extraLargePortrait").
std::optional<viewkit::WidgetFamily> named(std::string_view name);

// The text shown to the user: "Small", "Medium", "Large", "Extra Large", "Extra Large Portrait".
std::string_view displayName(viewkit::WidgetFamily family);

} // namespace WidgetFamilies
