#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AgendaCache.h"
#include "AgendaProvider.h"
#include "AgendaSchedule.h"
#include "Calendar.h"
#include "TestSupport.h"
#include "WidgetFixtures.h"
#include "WidgetPreferencesStore.h"

using testing_support::local;
using testing_support::TempDataHome;

namespace {

const TimelineContext anyContext{};

ZentileIntent configured(const std::optional<std::string>& id)
{
    if (!id)
        return ZentileIntent{};
    return ZentileIntent{AgendaDesignEntity{*id, *id}};
}

Moment todayAt1340()
{
    return Calendar::current().settingTime(13, 40, 0, Moment::now());
}

enum class SavedAgenda { none, disconnected, connected };

void save(SavedAgenda agenda, Moment eventStart)
{
    if (agenda == SavedAgenda::none)
        return;
    auto snapshot = widget_fixtures::connectedAgenda("Europe/Berlin", eventStart);
    snapshot.connected = agenda == SavedAgenda::connected;
    AgendaCache::save(snapshot);
}

TEST(AgendaProvider, SnapshotShowsTheSavedAgendaOnlyWhenItIsConnected)
{
    struct Case {
        const char* why;
        SavedAgenda saved;
        bool sample;
    } cases[] = {
        {"no agenda file", SavedAgenda::none, true},
        {"a file written after a disconnect", SavedAgenda::disconnected, true},
        {"a connected file", SavedAgenda::connected, false},
    };
    for (const auto& c : cases) {
        TempDataHome home;
        save(c.saved, Moment::now() + 3600);
        const Moment before = Moment::now();
        const AgendaEntry entry = AgendaProvider().snapshot(ZentileIntent{}, anyContext);
        EXPECT_EQ(entry.sample, c.sample) << c.why;
        if (c.sample) {
            EXPECT_EQ(entry.date, todayAt1340()) << c.why;
            EXPECT_EQ(entry.snapshot->source, "sample") << c.why;
            EXPECT_EQ(entry.snapshot->events.size(), AgendaSnapshot::sample(entry.date).events.size()) << c.why;
        } else {
            EXPECT_GE(entry.date, before) << c.why;
            EXPECT_LE(entry.date, Moment::now()) << c.why;
            ASSERT_EQ(entry.snapshot->events.size(), 1u) << c.why;
            EXPECT_EQ(entry.snapshot->events[0].title, "Roadmap review") << c.why;
        }
    }
}

TEST(AgendaProvider, TimelineCarriesTheSavedAgendaAsItIsNeverTheSampleWeek)
{
    struct Case {
        const char* why;
        SavedAgenda saved;
        bool connected;
        std::size_t events;
    } cases[] = {
        {"no agenda file", SavedAgenda::none, false, 0},
        {"a file written after a disconnect", SavedAgenda::disconnected, false, 1},
        {"a connected file", SavedAgenda::connected, true, 1},
    };
    for (const auto& c : cases) {
        TempDataHome home;
        save(c.saved, Moment::now() + 3600);
        const auto timeline = AgendaProvider().timeline(ZentileIntent{}, anyContext);
        ASSERT_FALSE(timeline.entries.empty()) << c.why;
        for (const auto& entry : timeline.entries) {
            EXPECT_FALSE(entry.sample) << c.why;
            EXPECT_EQ(entry.snapshot->connected, c.connected) << c.why;
            EXPECT_EQ(entry.snapshot->events.size(), c.events) << c.why;
        }
    }
}

TEST(AgendaProvider, ConfiguredDesignResolvesToASavedDesignOrTheDefault)
{
    struct Case {
        const char* why;
        std::optional<std::string> configured;
        std::string shown;
    } cases[] = {
        {"nothing chosen", std::nullopt, "other"},
        {"App default", "app-default", "other"},
        {"a deleted design", "deleted-long-ago", "other"},
        {"a saved design", "mine", "mine"},
    };
    TempDataHome home;
    WidgetPreferencesStore::save(widget_fixtures::savedDesigns());
    const AgendaProvider provider;
    for (const auto& c : cases) {
        EXPECT_EQ(provider.snapshot(configured(c.configured), anyContext).design.id, c.shown) << c.why;
        for (const auto& entry : provider.timeline(configured(c.configured), anyContext).entries)
            EXPECT_EQ(entry.design.id, c.shown) << c.why;
    }
}

TEST(AgendaProvider, WithoutADesignsFileTheBuiltInDefaultIsShown)
{
    TempDataHome home;
    EXPECT_EQ(AgendaProvider().snapshot(configured("mine"), anyContext).design.id, "up-next");
}

TEST(AgendaProvider, PlaceholderIsTheSampleWeekInTheDefaultDesignWhateverIsConfigured)
{
    TempDataHome home;
    WidgetPreferencesStore::save(widget_fixtures::savedDesigns());
    AgendaCache::save(widget_fixtures::connectedAgenda("Europe/Berlin", Moment::now()));
    const AgendaEntry entry = AgendaProvider().placeholder(TimelineContext{viewkit::WidgetFamily::systemSmall, {}, true});
    EXPECT_TRUE(entry.sample);
    EXPECT_EQ(entry.design.id, "other");
    EXPECT_EQ(entry.date, todayAt1340());
    EXPECT_EQ(entry.snapshot->source, "sample");
}

// The entries are exactly the reload dates, and the host is told to ask again after the
// last, in the snapshot's own zone (which differs from every process zone of the tests).
TEST(AgendaProviderTimeline, EntriesAtTheReloadDatesAndReloadAfterTheLast)
{
    const char* zone = "Europe/Berlin";
    struct Case {
        const char* why;
        Moment now;
        Moment eventStart;
        std::size_t count;
        Moment midnight;
    } cases[] = {
        {"an ordinary evening", local(zone, 2026, 3, 10, 22, 40), local(zone, 2026, 3, 10, 23, 5), 20,
         local(zone, 2026, 3, 11)},
        {"the 23-hour day of the spring change", local(zone, 2026, 3, 29, 22, 40), local(zone, 2026, 3, 29, 23, 5), 20,
         local(zone, 2026, 3, 30)},
        {"the 25-hour day of the autumn change", local(zone, 2026, 10, 25, 22, 40), local(zone, 2026, 10, 25, 23, 5),
         20, local(zone, 2026, 10, 26)},
    };
    for (const auto& c : cases) {
        TempDataHome home;
        const AgendaSnapshot saved = widget_fixtures::connectedAgenda(zone, c.eventStart);
        AgendaCache::save(saved);
        const auto timeline = AgendaProvider().timelineAt(ZentileIntent{}, c.now);

        std::vector<Moment> dates;
        for (const auto& entry : timeline.entries)
            dates.push_back(entry.date);
        EXPECT_EQ(dates, AgendaSchedule::timelineDates(saved, c.now)) << c.why;
        EXPECT_EQ(dates.size(), c.count) << c.why << ": 17 quarters, the event's start and end, the midnight";
        EXPECT_NE(std::find(dates.begin(), dates.end(), c.midnight), dates.end()) << c.why << ": local midnight";
        EXPECT_EQ(timeline.policy, TimelineReloadPolicy::after(c.now + 14400)) << c.why;
        EXPECT_EQ(dates.back(), c.now + 14400) << c.why;
    }
}

} // namespace
