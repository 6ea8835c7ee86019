#include "SceneMemo.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace viewkit {

namespace {

constexpr std::size_t sizesPerView = 32;

bool sameBuiltInValues(const Environment& a, const Environment& b)
{
    return a.colorScheme == b.colorScheme && a.widgetRenderingMode == b.widgetRenderingMode
        && a.widgetFamily == b.widgetFamily && a.font == b.font && a.foregroundStyle == b.foregroundStyle
        && a.lineLimit == b.lineLimit && a.tracking == b.tracking && a.textCase == b.textCase
        && a.opacity == b.opacity;
}

} // namespace

bool SceneMemo::Circumstances::matches(const Circumstances& other) const
{
    return key == other.key && measurer == other.measurer && sameBuiltInValues(environment, other.environment);
}

SceneMemo::SceneMemo(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

SceneMemo::Entry* SceneMemo::used(const Circumstances& circumstances) const
{
    // The most recently used first: a layout most often asks about what the one before
    // it drew.
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                    [&](const Entry& e) { return e.circumstances.matches(circumstances); });
    if (found == entries_.rend())
        return nullptr;
    entries_.splice(entries_.end(), entries_, std::prev(found.base()));
    return &entries_.back();
}

SceneMemo::Entry& SceneMemo::entry(const Circumstances& circumstances)
{
    if (Entry* found = used(circumstances))
        return *found;
    if (entries_.size() == capacity_)
        entries_.pop_front();
    entries_.push_back(Entry{circumstances, {}, std::nullopt});
    return entries_.back();
}

std::optional<Size> SceneMemo::size(const Circumstances& circumstances, const ProposedSize& proposal) const
{
    const std::lock_guard lock(mutex_);
    const Entry* found = used(circumstances);
    if (!found)
        return std::nullopt;
    for (const auto& [offer, size] : found->sizes) {
        if (offer == proposal)
            return size;
    }
    return std::nullopt;
}

bool SceneMemo::replay(const Circumstances& circumstances, const ProposedSize& proposal, const Place& place,
                       SceneBuilder& out) const
{
    const std::lock_guard lock(mutex_);
    const Entry* found = used(circumstances);
    if (!found || !found->drawing || found->drawing->proposal != proposal || found->drawing->place != place)
        return false;
    out.replay(found->drawing->fragment);
    return true;
}

void SceneMemo::rememberSize(const Circumstances& circumstances, const ProposedSize& proposal, Size size)
{
    const std::lock_guard lock(mutex_);
    auto& sizes = entry(circumstances).sizes;
    // A view is offered few sizes in one layout; more are forgotten, the oldest first.
    if (sizes.size() == sizesPerView)
        sizes.erase(sizes.begin());
    sizes.emplace_back(proposal, size);
}

void SceneMemo::rememberDrawing(const Circumstances& circumstances, const ProposedSize& proposal, const Place& place,
                                SceneFragment fragment)
{
    const std::lock_guard lock(mutex_);
    entry(circumstances).drawing = Drawing{proposal, place, std::move(fragment)};
}

std::size_t SceneMemo::count() const
{
    const std::lock_guard lock(mutex_);
    return entries_.size();
}

} // namespace viewkit
