#pragma once

#include "Environment.h"
#include "View.h"

#include <QString>

namespace viewkit {

// Renders a view at a size to a PNG file, measuring text with Qt, for previews and review.
struct PngRenderer {
    Size size;
    double scale = 2;
    // What the widget container is filled with (the caller picks the light or dark one);
    // the scene's own container background wins when it sets one.
    Color background = Color::white();
    Environment environment;

    // False when the file cannot be written.
    bool write(const View& view, const QString& path) const;
};

} // namespace viewkit
