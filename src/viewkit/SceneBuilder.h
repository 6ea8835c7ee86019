#pragma once

#include "Scene.h"

#include <vector>

namespace viewkit {

// Collects a Scene while views are placed. It keeps the stack of open clips so that the
// link, tooltip and accessibility regions it records never reach outside a clip.
class SceneBuilder {
public:
    explicit SceneBuilder(Size size);

    void add(SceneItem item);
    void beginClip(const ShapeOutline& outline);
    void endClip();

    void addLink(const Rect& frame, std::string url);
    void addTooltip(const Rect& frame, std::string text);
    void addAccessibility(AccessibilityItem::Kind kind, const Rect& frame, std::string label);
    void addPrivacySensitive(const Rect& frame);
    void setWidgetURL(std::string url);
    void setContainerBackground(Color color);

    Scene finish() &&;

private:
    Rect visible(const Rect& frame) const;

    Scene scene_;
    std::vector<Rect> clips_;
};

} // namespace viewkit
