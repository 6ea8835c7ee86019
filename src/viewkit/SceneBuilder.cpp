#include "SceneBuilder.h"

#include <utility>

namespace viewkit {

SceneBuilder::SceneBuilder(Size size)
{
    scene_.size = size;
}

void SceneBuilder::add(SceneItem item)
{
    scene_.items.push_back(std::move(item));
}

void SceneBuilder::beginClip(const ShapeOutline& outline)
{
    clips_.push_back(visible(outline.frame));
    scene_.items.emplace_back(ClipBegin{outline});
}

void SceneBuilder::endClip()
{
    clips_.pop_back();
    scene_.items.emplace_back(ClipEnd{});
}

Rect SceneBuilder::visible(const Rect& frame) const
{
    return clips_.empty() ? frame : frame.intersected(clips_.back());
}

void SceneBuilder::addLink(const Rect& frame, std::string url)
{
    scene_.links.push_back({visible(frame), std::move(url)});
}

void SceneBuilder::addTooltip(const Rect& frame, std::string text)
{
    scene_.tooltips.push_back({visible(frame), std::move(text)});
}

void SceneBuilder::addAccessibility(AccessibilityItem::Kind kind, const Rect& frame, std::string label)
{
    scene_.accessibility.push_back({kind, visible(frame), std::move(label)});
}

void SceneBuilder::addPrivacySensitive(const Rect& frame)
{
    scene_.privacySensitiveRegions.push_back(visible(frame));
}

void SceneBuilder::setWidgetURL(std::string url)
{
    scene_.widgetURL = std::move(url);
}

void SceneBuilder::setContainerBackground(Color color)
{
    scene_.containerBackground = color;
}

Scene SceneBuilder::finish() &&
{
    return std::move(scene_);
}

} // namespace viewkit
