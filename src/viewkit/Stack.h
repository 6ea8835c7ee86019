#pragma once

#include "View.h"

#include <optional>
#include <vector>

namespace viewkit {

// Spacing of a stack where none is given.
inline constexpr double defaultStackSpacing = 8;

struct VStackOptions {
    HorizontalAlignment alignment = HorizontalAlignment::center;
    std::optional<double> spacing = std::nullopt;
};

struct HStackOptions {
    VerticalAlignment alignment = VerticalAlignment::center;
    std::optional<double> spacing = std::nullopt;
};

// Stacks place their children one after another along their axis, `spacing` apart (only
// between children that are present), sharing the offered length by flexibility: the
// least flexible child is offered its share first, and what it leaves goes to the rest.
// Across the axis every child is offered the stack's own offer and aligned.
View VStack(const VStackOptions& options, std::vector<View> children);
View VStack(std::vector<View> children);
View HStack(const HStackOptions& options, std::vector<View> children);
View HStack(std::vector<View> children);

// An overlay stack: every child is offered the stack's offer and aligned in the largest
// child's extent, the first child at the back.
View ZStack(Alignment alignment, std::vector<View> children);
View ZStack(std::vector<View> children);

} // namespace viewkit
