/*
 * Checks what AgendaCard draws by rendering it at one fixed size into a Scene and reading back its
 * texts, text runs, shapes, link URLs, symbols and accessibility labels through the chrome_probe
 * helpers. Events and snapshots come from small factories pinned to Wednesday 4 March 2026 in
 * Berlin, so times, day labels and staleness are the same on every run. A GoogleTest environment
 * registered at static initialisation makes dates render in English before any test runs, and
 * GoogleTest takes ownership of it. Table-driven tests run each row under SCOPED_TRACE so a
 * failure names its row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AgendaCard.h"
#include "AgendaLinks.h"
#include "CalendarHexColor.h"
#include "ChromeProbe.h"
#include "ScreenColors.h"
#include "TestSupport.h"
#include "WebCalendar.h"

using namespace chrome_probe;

namespace {

// Dates in the user's language: English here.
[[maybe_unused]] const auto* const english = ::testing::AddGlobalTestEnvironment(new EnglishLocale);

// Every card is drawn at this size, which the privacy test also compares the sensitive region
// with.
const Size cardSize{278, 305};

// A wall-clock time of Wednesday 4 March 2026 in Berlin, the snapshots' zone.
Moment berlin(int hour, int minute = 0, int day = 4)
{
    // Day defaults to 4, so berlin(10) is 10:00 on Wednesday 4 March and berlin(10, 0, 5) is 10:00
    // on Thursday 5 March.
    return testing_support::local("Europe/Berlin", 2026, 3, day, hour, minute);
}

AgendaEvent event(const std::string& id, Moment start, Moment end, bool allDay = false)
{
    // Every title is "Event " + id, which eventTitles relies on to pick event rows out of all the
    // drawn text; the remaining fields are left empty.
    return AgendaEvent{id, "Event " + id, start, end, allDay, {}, {}, {}, {}, {}, {}, {}};
}

// A connected agenda from Google, fetched at `fetchedAt`, with `events`.
AgendaSnapshot agenda(std::vector<AgendaEvent> events, std::optional<Moment> fetchedAt = berlin(8),
                      std::optional<std::string> source = "google")
{
    // Defaults to a Google agenda fetched at 08:00 on 4 March; passing std::nullopt for fetchedAt
    // or source gives a snapshot with no fetch time or no source.
    AgendaSnapshot s;
    s.fetchedAt = fetchedAt;
    s.timeZoneID = "Europe/Berlin";
    s.events = std::move(events);
    s.connected = true;
    s.source = std::move(source);
    return s;
}

// Six events of an hour each from 11:00.
std::vector<AgendaEvent> sixEvents()
{
    // The events run from 11:00–12:00 to 16:00–17:00, titled "Event 1" to "Event 6", all after the
    // 10:00 most tests draw at.
    std::vector<AgendaEvent> events;
    for (int i = 0; i < 6; ++i)
        events.push_back(event(std::to_string(i + 1), berlin(11 + i), berlin(12 + i)));
    return events;
}

Scene drawCard(const AgendaCard& card, const Environment& environment = {})
{
    // Wraps draw() so that every card gets cardSize and, unless told otherwise, a default
    // Environment.
    return draw(card, cardSize, environment);
}

bool has(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Whether the scene shows `text`, also when it wraps onto several lines.
bool shows(const Scene& scene, const std::string& text)
{
    // Lines are joined with one space each, so a phrase wrapped at a word break still matches; one
    // broken inside a word would not.
    std::string all;
    for (const std::string& line : texts(scene))
        all += line + " ";
    return all.find(text) != std::string::npos;
}

std::vector<std::string> eventTitles(const Scene& scene)
{
    std::vector<std::string> titles;
    for (const std::string& text : texts(scene)) {
        // Keeps only text starting with "Event ", which leaves out times, the header and the
        // footer; a title set without that prefix is not counted.
        if (text.starts_with("Event "))
            titles.push_back(text);
    }
    return titles;
}

const TextRun* run(const Scene& scene, const std::string& text)
{
    // The runs live in a static vector refilled on each call, so a returned pointer is valid only
    // until the next call to run(); nullptr means no run has exactly that text.
    static std::vector<TextRun> runs;
    runs = textRuns(scene);
    const auto found = std::find_if(runs.begin(), runs.end(), [&](const TextRun& r) { return r.text == text; });
    return found == runs.end() ? nullptr : &*found;
}

// ---- Rows and their limit ----

TEST(AgendaCard, ShowsTheFirstRowsUpToItsLimitAndCountsTheRest)
{
    const struct {
        int limit;
        std::vector<std::string> titles;
        const char* more; // the overflow text, or none
    } cases[] = {
        {4, {"Event 1", "Event 2", "Event 3", "Event 4"}, "+2 more"},
        {6, {"Event 1", "Event 2", "Event 3", "Event 4", "Event 5", "Event 6"}, nullptr},
        {0, {}, "+6 more"},
        {-3, {}, "+6 more"}, // a negative limit shows no row and draws nothing wrong
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        // With six events after 10:00, a limit of 4 shows Event 1 to Event 4 and counts 6 − 4 = 2
        // as "+2 more"; a limit of 0 or below shows no row and counts all six.
        const Scene scene = drawCard(AgendaCard{agenda(sixEvents()), berlin(10), c.limit, false, false, 2});
        EXPECT_EQ(eventTitles(scene), c.titles);
        const auto all = texts(scene);
        // Exactly one text ending in " more" is drawn when an overflow is expected and none
        // otherwise, so the count never appears twice.
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& t) { return t.ends_with(" more"); }),
                  c.more ? 1 : 0);
        if (c.more) {
            EXPECT_TRUE(has(all, c.more));
        }
    }
}

TEST(AgendaCard, ListsTimedEventsFirstAndLeavesOutWhatHasEndedOrIsAnotherDay)
{
    const AgendaSnapshot s = agenda({event("late", berlin(15), berlin(16)), event("day", berlin(0), berlin(0, 0, 5), true),
                                     event("past", berlin(8), berlin(9)), event("early", berlin(12), berlin(13)),
                                     event("tomorrow", berlin(12, 0, 5), berlin(13, 0, 5))});
    // At 10:00 "past" has ended and "tomorrow" falls on 5 March, so both drop out; the timed rows
    // follow their start times, 12:00 then 15:00, and the all-day row comes after them.
    const Scene scene = drawCard(AgendaCard{s, berlin(10), 4, false, false, 2});
    EXPECT_EQ(eventTitles(scene), (std::vector<std::string>{"Event early", "Event late", "Event day"}));
    EXPECT_TRUE(has(texts(scene), "12:00 \u2013 13:00"));
    EXPECT_TRUE(has(texts(scene), "ALL DAY"));
}

TEST(AgendaCard, MarksOngoingEventsUntilTheyEnd)
{
    const AgendaSnapshot s = agenda({event("standup", berlin(9), berlin(10)), event("day", berlin(0), berlin(0, 0, 5), true)});
    const Environment light;
    // At 09:00 the 09:00–10:00 event is running, so its time and the NOW badge take the light
    // scheme's cyan, and only that one row gets the badge.
    const Scene atNine = drawCard(AgendaCard{s, berlin(9), 4, false, false, 2}, light);
    EXPECT_TRUE(has(texts(atNine), "NOW"));
    const auto cyan = ScreenColors::cyan(ColorScheme::light);
    EXPECT_EQ(run(atNine, "09:00 \u2013 10:00")->color, cyan);
    EXPECT_EQ(run(atNine, "NOW")->color, cyan);
    // All day is never "now" and keeps the secondary ink.
    EXPECT_NE(run(atNine, "ALL DAY")->color, cyan);
    const auto shown = texts(atNine);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "NOW"), 1);

    // An event ending at 10:00 is gone at 10:00, so the end is exclusive: only the all-day event
    // remains, and NOW is not drawn.
    const Scene atTen = drawCard(AgendaCard{s, berlin(10), 4, false, false, 2}, light);
    EXPECT_EQ(eventTitles(atTen), (std::vector<std::string>{"Event day"}));
    EXPECT_FALSE(has(texts(atTen), "NOW"));
}

TEST(AgendaCard, RowsLinkToTheEventOrTheWebDayViewAndBarsTakeTheEventColour)
{
    AgendaEvent linked = event("linked", berlin(11), berlin(12));
    linked.url = "https://calendar.example/event?eid=1";
    linked.colorHex = "#D50000";
    AgendaEvent plain = event("plain", berlin(12), berlin(13));
    plain.colorID = "2";
    const Scene scene = drawCard(AgendaCard{agenda({linked, plain}), berlin(10), 4, false, false, 2});
    // The row with its own url links to it, the row without one links to the web day view, and the
    // card adds a refresh link.
    const auto urls = linkURLs(scene);
    EXPECT_TRUE(has(urls, "https://calendar.example/event?eid=1"));
    EXPECT_TRUE(has(urls, WebCalendar::dayViewURL()));
    EXPECT_TRUE(has(urls, AgendaLinks::refresh()));
    EXPECT_EQ(WebCalendar::dayViewURL(), "https://calendar.google.com/calendar/u/0/r/day");

    std::vector<Color> bars;
    // Colour bars are told apart from other shapes as filled shapes whose outline frame is 3 wide;
    // they follow row order, the first colour from colorHex and the second from colorID through
    // eventColor.
    for (const ShapeItem& shape : shapes(scene)) {
        if (shape.fill && shape.outline.frame.width == 3)
            bars.push_back(*shape.fill);
    }
    EXPECT_EQ(bars, (std::vector<Color>{calendarHexColor("#D50000"), eventColor(plain)}));
}

// ---- Content states, staleness and the footer ----

struct FooterCase {
    // One row of the footer table: the expected footer text, whether the stale warning (its label
    // and the exclamation symbol) shows, and whether the refresh link and its label are drawn.
    const char* name;
    AgendaSnapshot snapshot;
    Moment date;
    bool sample;
    std::string footer;
    bool warning;
    bool refreshLink;
};

TEST(AgendaCard, FooterTellsTheSourceAndWhetherTheDataIsCurrent)
{
    AgendaSnapshot failed = agenda(sixEvents());
    failed.status = "Reconnect Google Calendar in Velotide.";
    // The disconnected snapshot gets the Berlin zone; its copy then takes a connect message as its
    // status, and the original's status is cleared.
    AgendaSnapshot disconnected = AgendaSnapshot::disconnected();
    disconnected.timeZoneID = "Europe/Berlin";
    AgendaSnapshot disconnectedWithStatus = disconnected;
    disconnectedWithStatus.status = "Connect Google Calendar in Velotide.";
    disconnected.status = "";
    // Google data fetched at 08:00 on 4 March is current at 10:00 on 5 March, 26 hours later, and
    // stale one second after; the sample source is current at 15 minutes and stale one second
    // later, and with no source 16 minutes is already stale. A failed refresh shows its status
    // with the warning, a disconnected card shows its status without one, and sample data replaces
    // the footer with "SAMPLE EVENTS" and draws no refresh link.
    const FooterCase cases[] = {
        {"google, 26 hours old", agenda({}, berlin(8)), berlin(10, 0, 5), false, "Google Calendar", false, true},
        {"google, a second later", agenda({}, berlin(8)), berlin(10, 0, 5) + 1, false, "Open app to sync", true, true},
        {"sample source, 15 minutes", agenda({}, berlin(8), "sample"), berlin(8, 15), false, "Google Calendar", false, true},
        {"sample source, stale", agenda({}, berlin(8), "sample"), berlin(8, 15) + 1, false, "Open app to sync", true, true},
        {"no source, stale", agenda({}, berlin(8), std::nullopt), berlin(8, 16), false, "Open app to sync", true, true},
        {"no fetch time", agenda({}, std::nullopt), berlin(10), false, "Open app to sync", true, true},
        {"failed refresh", failed, berlin(10), false, "Reconnect Google Calendar in Velotide.", true, true},
        {"codex", agenda({}, berlin(9, 7), "codex"), berlin(10), false, "Updated Mar 4 09:07", false, true},
        {"disconnected", disconnected, berlin(10), false, "Google Calendar", false, true},
        {"disconnected with status", disconnectedWithStatus, berlin(10), false, "Connect Google Calendar in Velotide.",
         false, true},
        {"sample data", agenda(sixEvents(), std::nullopt, "sample"), berlin(10), true, "SAMPLE EVENTS", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AgendaCard card{c.snapshot, c.date, 4, false, c.sample, 2};
        const Scene scene = drawCard(card);
        EXPECT_TRUE(shows(scene, c.footer));
        // The warning's accessibility label and its symbol must appear together, and only in the
        // rows that expect a warning.
        EXPECT_EQ(has(accessibilityLabels(scene), "Open Velotide to refresh"), c.warning);
        EXPECT_TRUE(drawsSymbol(scene, "exclamationmark.circle") == c.warning);
        EXPECT_EQ(has(linkURLs(scene), AgendaLinks::refresh()), c.refreshLink);
        EXPECT_EQ(has(accessibilityLabels(scene), "Refresh calendar"), c.refreshLink);
    }
}

TEST(AgendaCard, TheWarningTakesThePlaceOfTheOverflowCount)
{
    // Six sample-source events fetched at 08:00 are stale at 10:00, and the warning is drawn where
    // "+2 more" would be.
    const Scene stale = drawCard(AgendaCard{agenda(sixEvents(), berlin(8), "sample"), berlin(10), 4, false, false, 2});
    EXPECT_FALSE(has(texts(stale), "+2 more"));
    EXPECT_TRUE(has(accessibilityLabels(stale), "Open Velotide to refresh"));
    // Sample data never warns, but still counts what does not fit.
    const Scene sample = drawCard(AgendaCard{agenda(sixEvents(), std::nullopt, "sample"), berlin(10), 4, false, true, 2});
    EXPECT_TRUE(has(texts(sample), "+2 more"));
}

TEST(AgendaCard, ShowsItsEmptyStates)
{
    const struct {
        const char* name;
        AgendaSnapshot snapshot;
        std::vector<std::string> lines;
    } cases[] = {
        {"not connected", AgendaSnapshot::disconnected(),
         {"Your day, at a glance.", "Open Velotide to connect Google Calendar."}},
        {"nothing left, current", agenda({event("past", berlin(8), berlin(9))}),
         {"All clear for today", "No more events on your calendar."}},
        {"nothing left, no fetch time", agenda({}, std::nullopt), {"All clear for today", "Open Velotide to refresh."}},
        {"nothing left, stale", agenda({}, berlin(8, 0, 2)), {"All clear for today", "Open Velotide to refresh."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An agenda whose only event has ended counts as nothing left; the stale row was fetched
        // at 08:00 on 2 March, two days before the 10:00 draw, and sun.horizon is drawn only in
        // the "All clear" states.
        const Scene scene = drawCard(AgendaCard{c.snapshot, berlin(10), 4, false, false, 2});
        for (const auto& line : c.lines)
            EXPECT_TRUE(shows(scene, line)) << line;
        EXPECT_EQ(drawsSymbol(scene, "sun.horizon"), c.lines.front() == "All clear for today");
        EXPECT_TRUE(eventTitles(scene).empty());
    }
}

TEST(AgendaCard, HeaderShowsTodayAndTheDayInTheSnapshotsZone)
{
    AgendaSnapshot s = agenda({});
    s.timeZoneID = "Pacific/Auckland"; // already 5 March there at 10:00 in Berlin
    // The header's day follows the snapshot's zone, so it reads "Mar 5" although the moment is
    // 14:00 on 4 March in Berlin.
    const Scene scene = drawCard(AgendaCard{s, berlin(14), 4, false, false, 2});
    EXPECT_TRUE(has(texts(scene), "TODAY"));
    EXPECT_TRUE(has(texts(scene), "Mar 5"));
    EXPECT_TRUE(drawsSymbol(scene, "calendar"));
    // A zone that does not exist falls back to the current one, never failing.
    s.timeZoneID = "Not/AZone";
    const AgendaCard unknownZone{s, berlin(14), 4, false, false, 2};
    // dayLabel() is read from the card without drawing, to check that an unknown zone still yields
    // a label.
    EXPECT_FALSE(unknownZone.dayLabel().empty());
}

// ---- The compact card ----

TEST(AgendaCard, CompactCardIsTighterAndLetsTitlesWrap)
{
    AgendaEvent longTitle = event("long", berlin(11), berlin(12));
    longTitle.title = "Quarterly planning with the whole product and design group";
    const AgendaSnapshot s = agenda({longTitle, event("next", berlin(12), berlin(13))});
    // Counts the medium-weight text runs of size 13 or more other than "Event next", which are the
    // long title's lines: 1 in the full card and 2 in the compact card, where it wraps.
    const auto titleLines = [](const Scene& scene) {
        const auto runs = textRuns(scene);
        return std::count_if(runs.begin(), runs.end(), [](const TextRun& r) {
            return r.font.weight == Font::Weight::medium && r.font.size >= 13 && r.text != "Event next";
        });
    };
    const Scene full = drawCard(AgendaCard{s, berlin(10), 4, false, false, 3});
    const Scene compact = drawCard(AgendaCard{s, berlin(10), 4, true, false, 2});
    EXPECT_EQ(titleLines(full), 1);
    EXPECT_EQ(titleLines(compact), 2);
    EXPECT_EQ(run(full, "Event next")->font.size, 14);
    EXPECT_EQ(run(compact, "Event next")->font.size, 13);
    // Header to first row: the stack's spacing, 12 points, or 9 in the compact card.
    const auto gap = [](const Scene& scene) {
        const TextRun* today = run(scene, "TODAY");
        // headerBottom is read before the next run() call refills the static runs that today
        // points into.
        const double headerBottom = today->frame.maxY();
        const TextRun* time = run(scene, "11:00 \u2013 12:00");
        return time->frame.y - headerBottom;
    };
    EXPECT_NEAR(gap(full) - gap(compact), 3, 0.5);
}

TEST(AgendaCard, IsPrivacySensitiveAsAWhole)
{
    const Scene scene = drawCard(AgendaCard{agenda(sixEvents()), berlin(10), 4, false, false, 2});
    // The whole card is one privacy-sensitive region, the full 278 by 305 of cardSize, not just
    // the event rows.
    ASSERT_TRUE(scene.privacySensitive());
    const Rect region = scene.privacySensitiveRegions.front();
    EXPECT_EQ(region.width, cardSize.width);
    EXPECT_EQ(region.height, cardSize.height);
}

} // namespace
