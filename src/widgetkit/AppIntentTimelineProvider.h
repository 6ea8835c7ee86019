#pragma once

#include "Timeline.h"
#include "TimelineContext.h"
#include "ZentileIntent.h"

// The provider of a widget configured with the design intent: what the host shows before
// it has anything (placeholder), in the add-widget gallery (snapshot) and on the desktop
// (timeline). The host calls snapshot() and timeline() off its main thread, so an
// implementation must keep no shared mutable state.
template <class Entry>
class AppIntentTimelineProvider {
public:
    virtual ~AppIntentTimelineProvider() = default;

    virtual Entry placeholder(const TimelineContext& context) const = 0;
    virtual Entry snapshot(const ZentileIntent& configuration, const TimelineContext& context) const = 0;
    virtual Timeline<Entry> timeline(const ZentileIntent& configuration, const TimelineContext& context) const = 0;
};
