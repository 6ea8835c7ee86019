/*
 * Checks how a decoded Google event item becomes an AgendaEvent through item.event(zone, palette).
 * It covers which items are dropped as nullopt and how the title, start and end instants, all-day
 * flag, links, colour, label and the user's response are derived. Helpers wrap one item's JSON
 * into a page, build a one-hour timed item with extra members, load fixture pages from the test
 * data folder, and encode an event through AgendaCodec so that every field can be compared as
 * text. GoogleEvent::parse and GoogleEvent::safeURL are also tested directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AgendaCodec.h"
#include "GoogleCodec.h"
#include "GoogleEvent.h"
#include "TestSupport.h"

using testing_support::utc;

namespace {

using Opt = std::optional<std::string>;

// Berlin is one hour ahead of UTC in these winter cases, so a bare date begins at 23:00 UTC of the
// day before.
const Calendar berlin = Calendar::inZone("Europe/Berlin");

std::string fixture(const char* name)
{
    // Opened in binary so the bytes reach the decoder as they are in the file.
    std::ifstream in(std::string(VELOTIDE_TEST_DATA_DIR) + "/fixtures/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The first item of a page holding the one event `json`, mapped in `zone`.
std::optional<AgendaEvent> mapped(const std::string& json, const Calendar& zone = berlin,
                                  const CalendarColors::Palette* palette = nullptr)
{
    // at(0) throws instead of reading past the end if the wrapped item did not decode into the
    // page.
    const auto page = GoogleCodec::decodeEventsPage(R"({"items": [)" + json + "]}");
    return page.items.at(0).event(zone, palette);
}

// The event as the agenda file stores it: every field, in a comparable text.
std::string stored(const AgendaEvent& e)
{
    AgendaSnapshot s;
    // A fixed zone and a single event, so two encodings differ only if the events do.
    s.timeZoneID = "UTC";
    s.events = {e};
    return AgendaCodec::encode(s);
}

std::string timed(const std::string& extra)
{
    // The extra text is inserted before the closing brace, so a non-empty extra must start with a
    // comma.
    return R"({"id": "e", "start": {"dateTime": "2026-03-02T09:00:00Z"}, "end": {"dateTime": "2026-03-02T10:00:00Z"})"
        + extra + "}";
}

TEST(GoogleEventMapping, EveryDropRuleOfAPage)
{
    const auto page = GoogleCodec::decodeEventsPage(fixture("events-page.json"));
    std::vector<std::string> kept;
    for (const auto& item : page.items) {
        if (const auto e = item.event(berlin, nullptr))
            kept.push_back(e->id);
    }
    // Kept events keep the fixture's order; every other item in the page is dropped by one of the
    // rules.
    EXPECT_EQ(kept, (std::vector<std::string>{"capital-cancelled", "focus-time", "declined-by-other", "one-second",
                                              "all-day"}));
    EXPECT_EQ(page.nextPageToken, "page-2");
}

TEST(GoogleEventMapping, FieldsOfAMappedEvent)
{
    const auto e = mapped(R"({"id": "abc_20260302", "summary": "Planning", "start": {"dateTime": "2026-03-02T09:00:00.250+01:00"},
        "end": {"dateTime": "2026-03-02T09:30:00+01:00"}, "htmlLink": "https://www.google.com/calendar/event?eid=abc",
        "hangoutLink": "https://meet.google.com/abc-defg-hij", "colorId": "5",
        "attendees": [{"self": false, "responseStatus": "accepted"}, {"self": true, "responseStatus": "tentative"},
                      {"self": true, "responseStatus": "accepted"}]})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, "abc_20260302");
    EXPECT_EQ(e->title, "Planning");
    // 09:00:00.250 at +01:00 is 08:00 UTC plus a quarter second; fractional seconds are kept.
    EXPECT_EQ(e->start, utc(2026, 3, 2, 8) + 0.25);
    EXPECT_EQ(e->end, utc(2026, 3, 2, 8, 30));
    EXPECT_FALSE(e->allDay);
    EXPECT_EQ(e->url, "https://www.google.com/calendar/event?eid=abc");
    EXPECT_EQ(e->joinURL, "https://meet.google.com/abc-defg-hij");
    // Without a palette, colorId "5" maps to a standard colour and no label.
    EXPECT_EQ(e->colorHex, "#F6BF26");
    EXPECT_EQ(e->colorLabel, std::nullopt);
    EXPECT_EQ(e->colorID, "5");
    EXPECT_EQ(e->labelID, std::nullopt);
    // Of the two attendees marked self, the first one's answer is taken.
    EXPECT_EQ(e->responseStatus, "tentative") << "the first attendee marked as self answers";
}

TEST(GoogleEventMapping, MappingAnEventItOwnsGivesTheSameEvent)
{
    auto page = GoogleCodec::decodeEventsPage(fixture("events-page.json"));
    for (auto& item : page.items) {
        // The copying call comes first because the item is unusable as a source once it has been
        // moved from.
        const auto copied = item.event(berlin, nullptr);
        const auto moved = std::move(item).event(berlin, nullptr);
        ASSERT_EQ(copied.has_value(), moved.has_value());
        if (copied) {
            // Comparing the stored text checks every field at once, not only those with their own
            // assertions.
            EXPECT_EQ(stored(*copied), stored(*moved));
        }
    }
}

TEST(GoogleEventMapping, Titles)
{
    // An empty summary stays empty; only an absent or null summary becomes "Untitled event".
    EXPECT_EQ(mapped(timed(R"(, "summary": "")"))->title, "");
    EXPECT_EQ(mapped(timed(""))->title, "Untitled event");
    EXPECT_EQ(mapped(timed(R"(, "summary": null)"))->title, "Untitled event");
}

TEST(GoogleEventMapping, AllDayDatesBeginAtTheZonesMidnight)
{
    // An all-day date begins at the zone's first instant of that day. In Havana, where midnight is
    // skipped, that is 01:00 at UTC−4, which is 05:00 UTC. Where midnight repeats it is the
    // earlier midnight at UTC−4, 04:00 UTC. The end date is resolved the same way.
    struct Case {
        const char* why;
        const char* zone;
        const char* start;
        const char* end;
        Moment expectedStart, expectedEnd;
    } cases[] = {
        {"a winter day in Berlin", "Europe/Berlin", "2026-03-02", "2026-03-03", utc(2026, 3, 1, 23), utc(2026, 3, 2, 23)},
        {"the clocks jump over midnight: the day begins at 01:00", "America/Havana", "2026-03-08", "2026-03-09",
         utc(2026, 3, 8, 5), utc(2026, 3, 9, 4)},
        {"midnight occurs twice: the first one begins the day", "America/Havana", "2026-11-01", "2026-11-02",
         utc(2026, 11, 1, 4), utc(2026, 11, 2, 5)},
        {"a missing midnight at the end of the event", "Asia/Beirut", "2026-03-28", "2026-03-29",
         utc(2026, 3, 27, 22), utc(2026, 3, 28, 22)},
        {"a leap day", "UTC", "2028-02-29", "2028-03-01", utc(2028, 2, 29), utc(2028, 3, 1)},
    };
    for (const auto& c : cases) {
        const auto e = mapped(std::string(R"({"id": "d", "start": {"date": ")") + c.start + R"("}, "end": {"date": ")"
                                  + c.end + R"("}})",
                              Calendar::inZone(c.zone));
        ASSERT_TRUE(e) << c.why;
        EXPECT_TRUE(e->allDay) << c.why;
        EXPECT_EQ(e->start, c.expectedStart) << c.why;
        EXPECT_EQ(e->end, c.expectedEnd) << c.why;
    }
}

TEST(GoogleEventMapping, ADateTimeBesideADateGivesTheInstantAndStillMarksAllDay)
{
    // The dateTime gives the instant, while the mere presence of a date still sets allDay.
    const auto e = mapped(R"({"id": "x", "start": {"dateTime": "2026-03-02T09:00:00Z", "date": "2026-03-02"},
                              "end": {"dateTime": "2026-03-02T10:00:00Z"}})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->start, utc(2026, 3, 2, 9));
    EXPECT_TRUE(e->allDay);
}

TEST(GoogleEventMapping, ParsingStartsAndEnds)
{
    // A dateTime must have seconds, optional fractional digits, and Z or a ±hh:mm offset, with
    // nothing after it. A real calendar date and in-range hour and minute are required. A date is
    // consulted only when no dateTime is given, and only as a padded year-month-day.
    struct Case {
        Opt dateTime, date;
        std::optional<Moment> expected;
    } cases[] = {
        {"2026-03-02T09:00:00Z", std::nullopt, utc(2026, 3, 2, 9)},
        {"2026-03-02T09:00:00+01:00", std::nullopt, utc(2026, 3, 2, 8)},
        {"2026-03-02T09:00:00-05:30", std::nullopt, utc(2026, 3, 2, 14, 30)},
        {"2026-03-02T09:00:00.5Z", std::nullopt, utc(2026, 3, 2, 9) + 0.5},
        {"2026-03-02T09:00:00.250+01:00", std::nullopt, utc(2026, 3, 2, 8) + 0.25},
        {"2026-03-02T09:00:00", std::nullopt, std::nullopt},
        {"2026-03-02T09:00:00", "2026-03-02", std::nullopt}, // the date is not consulted
        {"2026-03-02 09:00:00Z", std::nullopt, std::nullopt},
        {"2026-03-02T09:00Z", std::nullopt, std::nullopt},
        {"2026-03-02T09:00:00.Z", std::nullopt, std::nullopt},
        {"2026-03-02T24:00:00Z", std::nullopt, std::nullopt},
        {"2026-03-02T09:60:00Z", std::nullopt, std::nullopt},
        {"2026-02-29T09:00:00Z", std::nullopt, std::nullopt},
        {"2026-03-02T09:00:00+0100", std::nullopt, std::nullopt},
        {"2026-03-02T09:00:00Z ", std::nullopt, std::nullopt},
        {"9999-03-02T09:00:00Z", std::nullopt, std::nullopt}, // too far away to be stored
        {"", std::nullopt, std::nullopt},
        {std::nullopt, "2026-03-02", utc(2026, 3, 1, 23)},
        {std::nullopt, "2026-3-2", std::nullopt},
        {std::nullopt, "2026-13-01", std::nullopt},
        {std::nullopt, "2026-03-02T00:00:00Z", std::nullopt},
        {std::nullopt, "9999-12-31", std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Aggregate order puts dateTime first and date second.
        const GoogleEvent::Moment moment{c.dateTime, c.date};
        EXPECT_EQ(GoogleEvent::parse(moment, berlin), c.expected) << c.dateTime.value_or("-") << " " << c.date.value_or("-");
    }
}

TEST(GoogleEventMapping, JoinLinkComesFromTheFirstVideoEntry)
{
    const std::string meet = R"(, "hangoutLink": "https://meet.google.com/aaa-bbbb-ccc")";
    // The first entry whose type is exactly "video" decides. With no uri it falls back to
    // hangoutLink. With a uri that fails the web-link check it gives no link at all, not the Meet
    // link. Without conference data hangoutLink is used.
    struct Case {
        const char* why;
        std::string extra;
        Opt expected;
    } cases[] = {
        {"phone, video without uri, video with uri: the Meet link", meet + R"(, "conferenceData": {"entryPoints": [
            {"entryPointType": "phone", "uri": "tel:+1-555"}, {"entryPointType": "video"},
            {"entryPointType": "video", "uri": "https://zoom.example/j/2"}]})",
         "https://meet.google.com/aaa-bbbb-ccc"},
        {"the first video entry's address", meet + R"(, "conferenceData": {"entryPoints": [
            {"entryPointType": "video", "uri": "https://zoom.example/j/1"}]})",
         "https://zoom.example/j/1"},
        {"an unsafe first video address gives no link at all", meet + R"(, "conferenceData": {"entryPoints": [
            {"entryPointType": "video", "uri": "javascript:void 0"}]})",
         std::nullopt},
        {"no conference: the Meet link", meet, "https://meet.google.com/aaa-bbbb-ccc"},
        {"no entry points, no Meet link", R"(, "conferenceData": {})", std::nullopt},
        {"entry types compare exactly", R"(, "conferenceData": {"entryPoints": [
            {"entryPointType": "Video", "uri": "https://zoom.example/j/1"}]})",
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mapped(timed(c.extra))->joinURL, c.expected) << c.why;
}

TEST(GoogleEventMapping, OnlyWebLinksAreKept)
{
    // Kept links start with http or https in any letter case. Text without a scheme, with another
    // scheme, with a space or with a newline is dropped. A kept link is returned unchanged.
    struct Case {
        Opt text;
        Opt expected;
    } cases[] = {
        {"https://calendar.google.com/event?eid=1", "https://calendar.google.com/event?eid=1"},
        {"http://example.com/", "http://example.com/"},
        {"HTTPS://EXAMPLE.COM/x", "HTTPS://EXAMPLE.COM/x"},
        {"HtTp://example.com", "HtTp://example.com"},
        {"mailto:someone@example.com", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"velotide://refresh", std::nullopt},
        {"www.example.com/page", std::nullopt},
        {"/relative/path", std::nullopt},
        {"https://exa mple.com", std::nullopt},
        {"https://example.com/\n", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleEvent::safeURL(c.text), c.expected) << c.text.value_or("(none)");
    // htmlLink passes through the same check, so a non-web link leaves url empty.
    EXPECT_EQ(mapped(timed(R"(, "htmlLink": "mailto:x@example.com")"))->url, std::nullopt);
}

TEST(GoogleEventMapping, ColoursAndLabelsThroughThePalette)
{
    // The palette holds a default colour, event colours by colorId and labels by id, each with a
    // name and a colour.
    const CalendarColors::Palette palette{"#101010", {{"5", "#555555"}}, {{"deep", {"Deep work", "#ABCDEF"}}}};
    // Precedence: a label known to the palette wins, then the palette's colour for colorId, then
    // the standard colour for colorId, then the palette default. Without a palette the label is
    // ignored and the system colour is the last resort.
    struct Case {
        const char* why;
        const char* extra;
        const CalendarColors::Palette* palette;
        Opt hex, label;
    } cases[] = {
        {"label of the palette", R"(, "eventLabelId": "deep", "colorId": "5")", &palette, "#ABCDEF", "Deep work"},
        {"unknown label: the palette's event colour", R"(, "eventLabelId": "gone", "colorId": "5")", &palette, "#555555",
         std::nullopt},
        {"standard colour the palette lacks", R"(, "colorId": "11")", &palette, "#D50000", std::nullopt},
        {"nothing: the palette's default", "", &palette, "#101010", std::nullopt},
        {"no palette: standard colours", R"(, "colorId": "2", "eventLabelId": "deep")", nullptr, "#33B679", std::nullopt},
        {"no palette, nothing: the system's colour", "", nullptr, "#039BE5", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto e = mapped(timed(c.extra), berlin, c.palette);
        EXPECT_EQ(e->colorHex, c.hex) << c.why;
        EXPECT_EQ(e->colorLabel, c.label) << c.why;
    }
    const auto e = mapped(timed(R"(, "eventLabelId": "deep", "colorId": "5")"), berlin, &palette);
    // The raw label and colour ids are kept even when they did not choose the colour.
    EXPECT_EQ(e->labelID, "deep");
    EXPECT_EQ(e->colorID, "5");
}

TEST(GoogleEventMapping, ResponseStatusIsTheUsersOwn)
{
    // Only an attendee marked self gives the response, and one without responseStatus gives none.
    EXPECT_EQ(mapped(timed(R"(, "attendees": [{"responseStatus": "accepted"}])"))->responseStatus, std::nullopt);
    EXPECT_EQ(mapped(timed(R"(, "attendees": [{"self": true}])"))->responseStatus, std::nullopt);
    EXPECT_EQ(mapped(timed(R"(, "attendees": [{"self": true, "responseStatus": "needsAction"}])"))->responseStatus,
              "needsAction");
    // A decline by any attendee marked self drops the event, even after an earlier self attendee
    // accepted.
    EXPECT_FALSE(mapped(timed(R"(, "attendees": [{"self": true, "responseStatus": "accepted"},
                                                  {"self": true, "responseStatus": "declined"}])")))
        << "every attendee marked as self is examined for a decline";
}

} // namespace
