#pragma once

#include "Environment.h"
#include "ProposedSize.h"
#include "SceneBuilder.h"
#include "TextMeasurer.h"

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace viewkit {

// Remembers what views drew, so that a view drawn again in the same circumstances is
// copied into the scene instead of being laid out again. One memo serves closely related
// layouts (the entries of one widget timeline, which mostly draw the same parts) and dies
// with them. A memoized view is found again by its key, its environment's built-in values
// and the text measurer; then its sizes by the size offered, and its drawing by the size
// offered and the place drawn at. The key must name everything else its drawing depends
// on, custom environment values included. The memo holds at most `capacity` views,
// forgetting the one used least recently first, and may be used from several threads.
class SceneMemo {
public:
    explicit SceneMemo(std::size_t capacity = 64);

    // What a memoized view is found again by.
    struct Circumstances {
        std::string key;
        Environment environment;
        const TextMeasurer* measurer = nullptr;

        bool matches(const Circumstances& other) const;
    };
    // Where a view was drawn: its bounds and the clip open around it.
    struct Place {
        Rect bounds;
        std::optional<Rect> clip;
        bool operator==(const Place&) const = default;
    };

    // The size the view chose for `proposal` in these circumstances, if remembered.
    std::optional<Size> size(const Circumstances& circumstances, const ProposedSize& proposal) const;
    // Draws into `out` what the view drew for `proposal` at `place` in these circumstances,
    // when that is remembered; false when it is not.
    bool replay(const Circumstances& circumstances, const ProposedSize& proposal, const Place& place,
                SceneBuilder& out) const;

    void rememberSize(const Circumstances& circumstances, const ProposedSize& proposal, Size size);
    // Remembers the view's last drawing, in place of any drawing before it.
    void rememberDrawing(const Circumstances& circumstances, const ProposedSize& proposal, const Place& place,
                         SceneFragment fragment);

    // How many views are remembered.
    std::size_t count() const;

private:
    struct Drawing {
        ProposedSize proposal;
        Place place;
        SceneFragment fragment;
    };
    struct Entry {
        Circumstances circumstances;
        std::vector<std::pair<ProposedSize, Size>> sizes;
        std::optional<Drawing> drawing;
    };
    // The entry of a view, which becomes the one most recently used; none when the view
    // is not remembered.
    Entry* used(const Circumstances& circumstances) const;
    Entry& entry(const Circumstances& circumstances);

    std::size_t capacity_;
    mutable std::mutex mutex_;
    mutable std::list<Entry> entries_; // the least recently used first
};

} // namespace viewkit
