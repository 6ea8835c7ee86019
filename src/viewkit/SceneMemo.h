#pragma once

#include "Environment.h"
#include "ProposedSize.h"
#include "SceneBuilder.h"
#include "TextMeasurer.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace viewkit {

// Remembers what views drew, so that a view drawn again in the same circumstances is
// copied into the scene instead of being laid out again. One memo serves closely related
// layouts (the entries of one widget timeline, which mostly draw the same parts) and dies
// with them. A memoized view is found again by its key, its environment's built-in values,
// the text measurer, the size offered and the place drawn at; the key must name everything
// else its drawing depends on, custom environment values included. The memo holds at most
// `capacity` views, forgetting the oldest first, and may be used from several threads.
class SceneMemo {
public:
    explicit SceneMemo(std::size_t capacity = 64);

    // What a memoized view is found again by, but for where it is drawn.
    struct Circumstances {
        std::string key;
        Environment environment;
        const TextMeasurer* measurer = nullptr;
        ProposedSize proposal;

        bool matches(const Circumstances& other) const;
    };
    // Where a view was drawn: its bounds and the clip open around it.
    struct Place {
        Rect bounds;
        std::optional<Rect> clip;
        bool operator==(const Place&) const = default;
    };

    // The size the view chose in these circumstances, if remembered.
    std::optional<Size> size(const Circumstances& circumstances) const;
    // Draws into `out` what the view drew in these circumstances at `place`, when that is
    // remembered; false when it is not.
    bool replay(const Circumstances& circumstances, const Place& place, SceneBuilder& out) const;

    void rememberSize(const Circumstances& circumstances, Size size);
    void rememberDrawing(const Circumstances& circumstances, Size size, const Place& place, SceneFragment fragment);

    // How many views are remembered.
    std::size_t count() const;

private:
    struct Entry {
        Circumstances circumstances;
        Size size;
        std::optional<Place> place;
        SceneFragment fragment;
    };
    template <class Entries>
    static auto* find(Entries& entries, const Circumstances& circumstances);
    Entry& entry(const Circumstances& circumstances, Size size);

    std::size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<Entry> entries_; // oldest first
};

} // namespace viewkit
