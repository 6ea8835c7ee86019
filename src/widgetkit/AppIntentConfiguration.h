#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AgendaDesignQuery.h"
#include "AppIntentTimelineProvider.h"
#include "Widget.h"

// A widget configured with the design intent: a kind, texts and families, a provider of
// `Entry` values and the view of one entry. `details` describes an entry for scripting.
template <class Entry>
class AppIntentConfiguration final : public Widget {
public:
    struct Description {
        std::string kind;
        std::string displayName;
        std::string description;
        std::vector<viewkit::WidgetFamily> supportedFamilies;
    };
    using Provider = AppIntentTimelineProvider<Entry>;
    using Content = std::function<viewkit::View(const Entry&)>;
    using Details = std::function<QJsonObject(const Entry&)>;

    AppIntentConfiguration(Description description, std::unique_ptr<Provider> provider, Content content,
                           Details details)
        : description_(std::move(description)), provider_(std::move(provider)), content_(std::move(content)),
          details_(std::move(details))
    {
    }

    std::string kind() const override { return description_.kind; }
    std::string displayName() const override { return description_.displayName; }
    std::string description() const override { return description_.description; }
    std::vector<viewkit::WidgetFamily> supportedFamilies() const override { return description_.supportedFamilies; }
    std::vector<AgendaDesignEntity> configurationChoices() const override
    {
        return AgendaDesignQuery{}.suggestedEntities();
    }

    WidgetEntry placeholder(const TimelineContext& context) const override
    {
        return erased(provider_->placeholder(context));
    }
    WidgetEntry snapshot(const ZentileIntent& configuration, const TimelineContext& context) const override
    {
        return erased(provider_->snapshot(configuration, context));
    }
    WidgetTimeline timeline(const ZentileIntent& configuration, const TimelineContext& context) const override
    {
        auto timeline = provider_->timeline(configuration, context);
        WidgetTimeline result{{}, timeline.policy};
        result.entries.reserve(timeline.entries.size());
        for (const auto& entry : timeline.entries)
            result.entries.push_back(erased(entry));
        return result;
    }

private:
    WidgetEntry erased(const Entry& entry) const { return {entry.date, content_(entry), details_(entry)}; }

    Description description_;
    std::unique_ptr<Provider> provider_;
    Content content_;
    Details details_;
};
