#pragma once

#include "AgendaEntry.h"
#include "AppIntentTimelineProvider.h"

// The widget's provider. It keeps nothing between calls: every call reads the designs
// file and, but for the placeholder, the agenda file afresh. The context is never read.
class AgendaProvider final : public AppIntentTimelineProvider<AgendaEntry> {
public:
    // The sample week dated 13:40 today in the default design of the designs file,
    // whatever the configuration. Reads only the designs file.
    AgendaEntry placeholder(const TimelineContext& context) const override;

    // For the add-widget gallery: the saved agenda now when it is connected, else the
    // sample week dated 13:40 today; in the configured design.
    AgendaEntry snapshot(const ZentileIntent& configuration, const TimelineContext& context) const override;

    // timelineAt(configuration, the current moment).
    Timeline<AgendaEntry> timeline(const ZentileIntent& configuration, const TimelineContext& context) const override;

    // One entry at each reload date of the saved agenda from `now` (the agenda as saved,
    // never the sample week), reloading after the last: four hours after `now`.
    Timeline<AgendaEntry> timelineAt(const ZentileIntent& configuration, Moment now) const;

private:
    // The sample entry of `design`: the sample week dated 13:40 today.
    static AgendaEntry preview(const WidgetDesign& design);
};
