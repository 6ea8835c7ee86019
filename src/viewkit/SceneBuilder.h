#pragma once

#include "Scene.h"

#include <optional>
#include <vector>

namespace viewkit {

// What was drawn into a scene between two moments of its building: the items and the
// regions added, each as the scene holds it (regions already cut to the clip then open).
struct SceneFragment {
    std::vector<SceneItem> items;
    std::vector<LinkRegion> links;
    std::vector<TooltipRegion> tooltips;
    std::vector<AccessibilityItem> accessibility;
    std::vector<Rect> privacySensitiveRegions;
};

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

    // A moment of the building, to take what is drawn after it.
    struct Mark {
        std::size_t items = 0;
        std::size_t links = 0;
        std::size_t tooltips = 0;
        std::size_t accessibility = 0;
        std::size_t privacySensitiveRegions = 0;
        std::optional<std::string> widgetURL;
        std::optional<Color> containerBackground;
    };
    Mark mark() const;
    // What was drawn since `mark`; nothing when the widget URL or the container background
    // was set since, as a fragment holds neither.
    std::optional<SceneFragment> fragmentSince(const Mark& mark) const;
    // Draws `fragment` again, as it was taken.
    void replay(const SceneFragment& fragment);
    // The clip that regions are cut to now (the innermost open one), if any.
    std::optional<Rect> openClip() const;

private:
    Rect visible(const Rect& frame) const;

    Scene scene_;
    std::vector<Rect> clips_;
};

} // namespace viewkit
