#pragma once

#include "Color.h"
#include "Font.h"
#include "Geometry.h"
#include "Path.h"
#include "ShapeOutline.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace viewkit {

// A basic shape filled and/or stroked. A stroke is centred on the outline; a border
// drawn inside a shape's edge is already inset by half its line width.
struct ShapeItem {
    ShapeOutline outline;
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double lineWidth = 0;
    bool operator==(const ShapeItem&) const = default;
};

// A vector path (a system symbol's part), filled or stroked with round caps and joins.
struct PathItem {
    Path path;
    std::optional<Color> fill;
    std::optional<Color> stroke;
    double lineWidth = 0;
    bool operator==(const PathItem&) const = default;
};

// One line of text, final (cased and truncated), drawn in `frame`: the frame is one line
// high and as wide as the measured text; the text starts at its left edge.
struct TextRun {
    std::string text;
    Font font;
    Color color;
    double tracking = 0;
    Rect frame;
    bool operator==(const TextRun&) const = default;
};

// Everything drawn until the matching ClipEnd is clipped to `outline`.
struct ClipBegin {
    ShapeOutline outline;
    bool operator==(const ClipBegin&) const = default;
};
struct ClipEnd {
    bool operator==(const ClipEnd&) const = default;
};

using SceneItem = std::variant<ShapeItem, PathItem, TextRun, ClipBegin, ClipEnd>;

// A region that opens `url` when clicked.
struct LinkRegion {
    Rect frame;
    std::string url;
};

// A region that shows `text` as a tooltip under the pointer.
struct TooltipRegion {
    Rect frame;
    std::string text;
};

// An element of the accessibility tree: a labelled element, or a container whose
// children are the elements inside its frame.
struct AccessibilityItem {
    enum class Kind { element, container };
    Kind kind = Kind::element;
    Rect frame;
    std::string label;
};

// The result of laying out a view at a size: a display list, back to front, and the
// interactive and descriptive regions, all in points from the top-left corner.
struct Scene {
    Size size;
    std::vector<SceneItem> items;
    std::vector<LinkRegion> links;
    std::vector<TooltipRegion> tooltips;
    std::vector<AccessibilityItem> accessibility;
    // Regions whose content the host redacts where private widget content is hidden.
    std::vector<Rect> privacySensitiveRegions;
    // The tap target of the whole widget, outside any link region.
    std::optional<std::string> widgetURL;
    // What the widget's container is filled with behind the content.
    std::optional<Color> containerBackground;

    bool privacySensitive() const { return !privacySensitiveRegions.empty(); }
};

} // namespace viewkit
