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

SceneBuilder::Mark SceneBuilder::mark() const
{
    return {scene_.items.size(),         scene_.links.size(),
            scene_.tooltips.size(),      scene_.accessibility.size(),
            scene_.privacySensitiveRegions.size(), scene_.widgetURL,
            scene_.containerBackground};
}

namespace {

template <class T>
std::vector<T> since(const std::vector<T>& all, std::size_t from)
{
    return std::vector<T>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
}

template <class T>
void append(std::vector<T>& all, const std::vector<T>& more)
{
    all.insert(all.end(), more.begin(), more.end());
}

} // namespace

std::optional<SceneFragment> SceneBuilder::fragmentSince(const Mark& mark) const
{
    if (scene_.widgetURL != mark.widgetURL || scene_.containerBackground != mark.containerBackground)
        return std::nullopt;
    return SceneFragment{since(scene_.items, mark.items), since(scene_.links, mark.links),
                         since(scene_.tooltips, mark.tooltips), since(scene_.accessibility, mark.accessibility),
                         since(scene_.privacySensitiveRegions, mark.privacySensitiveRegions)};
}

void SceneBuilder::replay(const SceneFragment& fragment)
{
    append(scene_.items, fragment.items);
    append(scene_.links, fragment.links);
    append(scene_.tooltips, fragment.tooltips);
    append(scene_.accessibility, fragment.accessibility);
    append(scene_.privacySensitiveRegions, fragment.privacySensitiveRegions);
}

std::optional<Rect> SceneBuilder::openClip() const
{
    return clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back());
}

Scene SceneBuilder::finish() &&
{
    return std::move(scene_);
}

} // namespace viewkit
