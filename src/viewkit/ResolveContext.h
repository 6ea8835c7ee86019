#pragma once

#include "Environment.h"
#include "Geometry.h"
#include "TextMeasurer.h"

#include <optional>

namespace viewkit {

// What a view is resolved with: the environment it inherits, the text measurer of this
// layout, and the axis of the stack it is a direct child of (spacers need it).
struct ResolveContext {
    Environment environment;
    const TextMeasurer* measurer = nullptr;
    std::optional<Axis> stackAxis;

    // The context for a view wrapped by a layout modifier: no longer a stack's direct child.
    ResolveContext nested() const { return {environment, measurer, std::nullopt}; }
};

} // namespace viewkit
