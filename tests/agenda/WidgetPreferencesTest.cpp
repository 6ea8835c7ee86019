#include <gtest/gtest.h>

#include "SharedSnapshot.h"
#include "TestSupport.h"
#include "WidgetPreferences.h"

using testing_support::local;

namespace {

WidgetDesign design(const char* id, const char* name, AgendaStyle style = AgendaStyle::upNext)
{
    return WidgetDesign{id, name, style, WidgetOptions{}};
}

TEST(DesignEnums, StoredNamesTitlesAndDerivedValues)
{
    EXPECT_EQ(allCases<AgendaStyle>().size(), 6u);
    EXPECT_EQ(caseName(AgendaStyle::weekOverview), "weekOverview");
    EXPECT_EQ(displayTitle(AgendaStyle::dayList), "Day List");
    EXPECT_EQ(displayTitle(AgendaAppearance::system), "Match System Settings");
    EXPECT_EQ(displayTitle(AgendaOverlap::grouped), "Group overlapping events");
    EXPECT_EQ(displayTitle(AgendaHours::fullDay), "Full 24 hours");
    EXPECT_EQ(caseNamed<AgendaAppearance>("light"), AgendaAppearance::light);
    EXPECT_FALSE(caseNamed<AgendaAppearance>("Light"));
    EXPECT_FALSE(caseNamed<AgendaStyle>("upnext"));
    for (auto s : allCases<AgendaStyle>()) {
        const bool week = s == AgendaStyle::weekTimeline || s == AgendaStyle::weekAgenda || s == AgendaStyle::weekOverview;
        EXPECT_EQ(isWeek(s), week) << caseName(s);
        EXPECT_EQ(isTimeline(s), s == AgendaStyle::dayTimeline || s == AgendaStyle::weekTimeline) << caseName(s);
        EXPECT_EQ(caseNamed<AgendaStyle>(caseName(s)), s);
    }
    EXPECT_EQ(gap(AgendaSpacing::compact), 4);
    EXPECT_EQ(rowHeight(AgendaSpacing::spacious), 40);
    EXPECT_EQ(displayTitle(AgendaSpacing::comfortable), "Comfortable");
}

TEST(WidgetPreferences, BuiltInDesigns)
{
    const auto p = WidgetPreferences::defaults();
    ASSERT_EQ(p.designs.size(), 3u);
    EXPECT_EQ(p.defaultDesignID, "up-next");
    EXPECT_EQ(p.designs[0], design("up-next", "Up Next"));
    EXPECT_EQ(p.designs[1], design("day", "My Day", AgendaStyle::dayTimeline));
    WidgetOptions week;
    week.showWeekends = false;
    week.collapseFreeTime = true;
    EXPECT_EQ(p.designs[2], (WidgetDesign{"week", "My Week", AgendaStyle::weekTimeline, week}));
}

TEST(WidgetPreferences, ResolvingIds)
{
    WidgetPreferences p{{design("a", "A"), design("b", "B"), design("b", "B twin"), design("app-default", "Odd")}, "b"};
    EXPECT_EQ(p.design(std::nullopt).name, "B");
    EXPECT_EQ(p.design(std::string("app-default")).name, "B") << "the reserved id never picks a design";
    EXPECT_EQ(p.design(std::string("deleted")).name, "B");
    EXPECT_EQ(p.design(std::string("a")).name, "A");
    EXPECT_EQ(p.design(std::string("b")).name, "B") << "the first of two designs with one id";
    p.defaultDesignID = "gone";
    EXPECT_EQ(p.defaultDesign().name, "A");
    EXPECT_EQ(WidgetPreferences{}.defaultDesign(), WidgetPreferences::fallbackDesign());
    EXPECT_EQ(WidgetPreferences{}.design(std::string("a")).id, "up-next");
}

TEST(WidgetPreferences, EqualityIsOrderSensitive)
{
    WidgetPreferences a{{design("a", "A"), design("b", "B")}, "a"};
    WidgetPreferences b{{design("b", "B"), design("a", "A")}, "a"};
    EXPECT_NE(a, b);
    b.designs = a.designs;
    EXPECT_EQ(a, b);
    b.designs[1].options.titleLines = 3;
    EXPECT_NE(a, b);
}

TEST(WidgetOptions, DaysOfAWeekLayout)
{
    AgendaSnapshot s;
    s.timeZoneID = "Europe/Berlin";
    WidgetOptions o;
    const auto thursday = local("Europe/Berlin", 2026, 3, 5, 15);
    const auto all = o.days(s, thursday);
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all.front(), local("Europe/Berlin", 2026, 3, 2));
    o.showWeekends = false;
    const auto weekdays = o.days(s, local("Europe/Berlin", 2026, 3, 8, 23));
    ASSERT_EQ(weekdays.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(weekdays[static_cast<std::size_t>(i)], local("Europe/Berlin", 2026, 3, 2 + i));
}

// The shown events of some days: what filtering the snapshot of those days keeps, in its
// order, and the snapshot itself rather than a copy where that is every event it holds.
TEST(WidgetOptions, FilteredOfDaysKeepsWhatFilteringTheSnapshotOfThoseDaysKeeps)
{
    const Moment wednesday = local("Europe/Berlin", 2026, 3, 4, 12);
    AgendaSnapshot s = AgendaSnapshot::sample(wednesday);
    s.status = "status";
    AgendaEvent allDay = s.events.back();
    allDay.id = "all-day";
    allDay.allDay = true;
    allDay.end = allDay.start + 86400;
    s.events.push_back(allDay);
    const SharedSnapshot week(s);
    AgendaEvent nextWeek = s.events.front();
    nextWeek.id = "next-week";
    nextWeek.start = nextWeek.start + 7 * 86400;
    nextWeek.end = nextWeek.end + 7 * 86400;
    s.events.push_back(nextWeek);
    const SharedSnapshot twoWeeks(s);
    const std::vector<Moment> days = week->weekDays(wednesday);
    const auto ids = [](const AgendaSnapshot& snapshot) {
        std::vector<std::string> result;
        for (const AgendaEvent& e : snapshot.events)
            result.push_back(e.id);
        return result;
    };
    const struct {
        const char* name;
        SharedSnapshot snapshot;
        bool showCompleted;
        bool showAllDay;
        bool shared;
    } cases[] = {{"every event shown", week, true, true, true},
                 {"another week's event", twoWeeks, true, true, false},
                 {"completed hidden", week, false, true, false},
                 {"all-day hidden", week, true, false, false}};
    for (const auto& c : cases) {
        WidgetOptions o;
        o.showCompleted = c.showCompleted;
        o.showAllDay = c.showAllDay;
        const SharedSnapshot shown = o.filteredOfDays(c.snapshot, days, wednesday);
        const AgendaSnapshot expected = o.filtered(c.snapshot->ofDays(days), wednesday);
        EXPECT_EQ(ids(*shown), ids(expected)) << c.name;
        EXPECT_EQ(shown->status, "status") << c.name;
        EXPECT_EQ(shown->timeZoneID, c.snapshot->timeZoneID) << c.name;
        EXPECT_EQ(&*shown == &*c.snapshot, c.shared) << c.name;
        EXPECT_EQ(shown->events.size() == c.snapshot->events.size(), c.shared) << c.name;
    }
}

TEST(WidgetOptions, FilterKeepsEverythingButTheHiddenEvents)
{
    auto s = AgendaSnapshot::sample(local("Europe/Berlin", 2026, 3, 4, 12));
    s.coverageStart = s.events.front().start;
    s.accountID = "ada@example.com";
    s.status = "status";
    AgendaEvent allDay = s.events.front();
    allDay.id = "all-day";
    allDay.allDay = true;
    allDay.end = allDay.start + 7 * 86400;
    s.events.push_back(allDay);
    const auto now = s.events.front().end; // an event that ends exactly now counts as completed

    WidgetOptions o;
    o.showCompleted = false;
    auto f = o.filtered(s, now);
    EXPECT_EQ(f.events.front().id, s.events[1].id);
    EXPECT_EQ(f.events.size(), s.events.size() - 1);
    const auto second = o.filtered(s, now - 1);
    EXPECT_EQ(second.events.front().id, s.events.front().id) << "ends a second later: kept";

    o.showCompleted = true;
    o.showAllDay = false;
    f = o.filtered(s, now);
    EXPECT_EQ(f.events.size(), s.events.size() - 1);
    EXPECT_EQ(f.events.back().id, s.events[s.events.size() - 2].id);
    EXPECT_EQ(f.status, "status");
    EXPECT_EQ(f.coverageStart, s.coverageStart);
    EXPECT_EQ(f.accountID, s.accountID);
    EXPECT_EQ(f.timeZoneID, s.timeZoneID);
    EXPECT_EQ(f.source, s.source);
    EXPECT_EQ(f.fetchedAt, s.fetchedAt);
}

} // namespace
