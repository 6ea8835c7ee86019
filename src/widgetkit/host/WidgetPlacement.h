#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// Where a new widget goes on the desktop: on the screen, covering no other widget.
namespace WidgetPlacement {

// The space kept between widgets and from the screen's edges.
inline constexpr int gap = 16;

// The top-left corner for a widget of `size` on `screen` (its available area) beside the
// widgets at `taken`: the free place nearest to `near` (where the user asked for it), or
// without it the first free place row by row from the top left. When no free place is
// left, the place on the screen that covers the least of the other widgets.
QPoint freePosition(const QRect& screen, const std::vector<QRect>& taken, QSize size,
                    std::optional<QPoint> near = std::nullopt);

} // namespace WidgetPlacement
