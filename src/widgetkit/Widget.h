#pragma once

#include <string>
#include <vector>

#include "AgendaDesignEntity.h"
#include "TimelineContext.h"
#include "WidgetEntry.h"
#include "WidgetTimeline.h"
#include "ZentileIntent.h"

// A widget as the host runs it: its kind and texts, the families it comes in, the choices
// of its configuration and its provider, with every entry already turned into the
// widget's view. snapshot() and timeline() may be called from any thread.
class Widget {
public:
    virtual ~Widget() = default;

    virtual std::string kind() const = 0;
    virtual std::string displayName() const = 0;
    virtual std::string description() const = 0;
    virtual std::vector<viewkit::WidgetFamily> supportedFamilies() const = 0;

    // The choices of the configuration's one design parameter, in the order to offer them.
    virtual std::vector<AgendaDesignEntity> configurationChoices() const = 0;

    virtual WidgetEntry placeholder(const TimelineContext& context) const = 0;
    virtual WidgetEntry snapshot(const ZentileIntent& configuration, const TimelineContext& context) const = 0;
    virtual WidgetTimeline timeline(const ZentileIntent& configuration, const TimelineContext& context) const = 0;
};
