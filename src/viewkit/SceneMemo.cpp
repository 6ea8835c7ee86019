#include "SceneMemo.h"

#include <algorithm>
#include <utility>

namespace viewkit {

namespace {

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
    return key == other.key && measurer == other.measurer && proposal == other.proposal
        && sameBuiltInValues(environment, other.environment);
}

SceneMemo::SceneMemo(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

template <class Entries>
auto* SceneMemo::find(Entries& entries, const Circumstances& circumstances)
{
    // The newest first: a layout most often asks about what the one before it drew.
    const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                    [&](const Entry& e) { return e.circumstances.matches(circumstances); });
    return found == entries.rend() ? nullptr : &*found;
}

SceneMemo::Entry& SceneMemo::entry(const Circumstances& circumstances, Size size)
{
    if (Entry* found = find(entries_, circumstances))
        return *found;
    if (entries_.size() == capacity_)
        entries_.pop_front();
    entries_.push_back(Entry{circumstances, size, std::nullopt, {}});
    return entries_.back();
}

std::optional<Size> SceneMemo::size(const Circumstances& circumstances) const
{
    const std::lock_guard lock(mutex_);
    const Entry* found = find(entries_, circumstances);
    return found ? std::optional<Size>(found->size) : std::nullopt;
}

bool SceneMemo::replay(const Circumstances& circumstances, const Place& place, SceneBuilder& out) const
{
    const std::lock_guard lock(mutex_);
    const Entry* found = find(entries_, circumstances);
    if (!found || found->place != place)
        return false;
    out.replay(found->fragment);
    return true;
}

void SceneMemo::rememberSize(const Circumstances& circumstances, Size size)
{
    const std::lock_guard lock(mutex_);
    entry(circumstances, size);
}

void SceneMemo::rememberDrawing(const Circumstances& circumstances, Size size, const Place& place,
                                SceneFragment fragment)
{
    const std::lock_guard lock(mutex_);
    Entry& e = entry(circumstances, size);
    e.place = place;
    e.fragment = std::move(fragment);
}

std::size_t SceneMemo::count() const
{
    const std::lock_guard lock(mutex_);
    return entries_.size();
}

} // namespace viewkit
