/*
 * Checks the helpers the Google calendar connection builds its requests from, each against fixed
 * inputs and exact expected strings or numbers, with no server involved. It covers
 * percent-encoding of path segments and query strings, the calendar, list and events paths and
 * queries, the two-week events window in local time, UTC date-time text, page-token limits,
 * matching of the read-only calendar scope and a token's seconds of use.
 */
#include <gtest/gtest.h>

#include "AgendaError.h"
#include "GoogleCalendarRequests.h"
#include "GoogleScope.h"
#include "GoogleToken.h"
#include "InternetDateTime.h"
#include "PageTokens.h"
#include "PercentEncoding.h"
#include "TestSupport.h"

using testing_support::local;

namespace {

TEST(PercentEncoding, OnlyUnreservedCharactersStay)
{
    // An empty `expected` means the text is refused because it is not valid UTF-8.
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    } cases[] = {
        {"primary", "primary"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"team calendar@group.calendar.google.com", "team%20calendar%40group.calendar.google.com"},
        {"a+b/c#d?e&f=g%h", "a%2Bb%2Fc%23d%3Fe%26f%3Dg%25h"},
        {"Etc/GMT+5", "Etc%2FGMT%2B5"},
        {"Zürich ☃", "Z%C3%BCrich%20%E2%98%83"},
        {"", ""},
        {"\xff", std::nullopt},
        {"a\xc3", std::nullopt},        // cut off in the middle of a character
        {"\xc0\xaf", std::nullopt},     // an overlong "/"
        {"\xed\xa0\x80", std::nullopt}, // a surrogate
    };
    // The text is printed with a failing case so the row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(PercentEncoding::encoded(c.text), c.expected) << c.text;
    // "a b" comes out before "b" although it was given second, an empty value still keeps its "=",
    // and "+" is escaped as %2B rather than read as a space.
    EXPECT_EQ(PercentEncoding::query({{"b", "a+b&c=d%e f"}, {"a b", ""}}), "a%20b=&b=a%2Bb%26c%3Dd%25e%20f");
    // No pairs give an empty string, with no separator at all.
    EXPECT_EQ(PercentEncoding::query({}), "");
}

TEST(GoogleCalendarRequests, CalendarPaths)
{
    // The calendar id becomes a single path segment, so "/" and "#" in it must be escaped or they
    // would split the path or start a fragment.
    EXPECT_EQ(GoogleCalendarRequests::calendarPath("primary"), "calendars/primary");
    EXPECT_EQ(GoogleCalendarRequests::eventsPath("my calendar@example.com"), "calendars/my%20calendar%40example.com/events");
    EXPECT_EQ(GoogleCalendarRequests::eventsPath("a/b#c+d"), "calendars/a%2Fb%23c%2Bd/events");
    // An id that is not valid UTF-8 yields no path at all, for calendars and for events alike.
    EXPECT_EQ(GoogleCalendarRequests::calendarPath("\xff"), std::nullopt);
    EXPECT_EQ(GoogleCalendarRequests::eventsPath("\xff"), std::nullopt);
}

// The window starts at Monday 00:00 of the current local week and ends 14 local days later.
TEST(GoogleCalendarRequests, TheWindowIsThisWeekAndNextInLocalTime)
{
    // `why` names the rule a case checks and is printed when it fails.
    struct Case {
        const char* why;
        const char* zone;
        Moment now, start, end;
    } cases[] = {
        {"a Sunday evening belongs to the week that began on Monday", "America/New_York",
         local("America/New_York", 2026, 3, 15, 20), local("America/New_York", 2026, 3, 9),
         local("America/New_York", 2026, 3, 23)},
        {"Monday midnight starts a week", "Europe/Berlin", local("Europe/Berlin", 2026, 3, 2),
         local("Europe/Berlin", 2026, 3, 2), local("Europe/Berlin", 2026, 3, 16)},
        {"Sunday 2026-03-08", "Europe/Berlin", local("Europe/Berlin", 2026, 3, 8, 20), local("Europe/Berlin", 2026, 3, 2),
         local("Europe/Berlin", 2026, 3, 16)},
    };
    for (const auto& c : cases) {
        const auto window = GoogleCalendarRequests::eventsWindow(c.now, Calendar::inZone(c.zone));
        EXPECT_EQ(window.start, c.start) << c.why;
        EXPECT_EQ(window.end, c.end) << c.why;
    }
}

// Wednesday 25 March 2026 in Berlin gives a window from Monday 23 March to Monday 6 April, and
// summer time begins in between.
TEST(GoogleCalendarRequests, EventsQueryAcrossTheStartOfSummerTime)
{
    const auto berlin = Calendar::inZone("Europe/Berlin");
    const auto window = GoogleCalendarRequests::eventsWindow(local("Europe/Berlin", 2026, 3, 25, 12), berlin);
    // The window is an hour short of 14 days: it starts at 00:00 CET (2026-03-22T23:00Z) and ends
    // at 00:00 CEST (2026-04-05T22:00Z).
    EXPECT_EQ(window.duration(), 14 * 86400 - 3600);
    const auto query = GoogleCalendarRequests::eventsQuery(window, "Europe/Berlin", std::nullopt);
    EXPECT_EQ(query.at("timeMin"), "2026-03-22T23:00:00Z");
    EXPECT_EQ(query.at("timeMax"), "2026-04-05T22:00:00Z");
    EXPECT_EQ(query.at("timeZone"), "Europe/Berlin");
    EXPECT_EQ(query.at("singleEvents"), "true");
    EXPECT_EQ(query.at("orderBy"), "startTime");
    EXPECT_EQ(query.at("maxResults"), "2500");
    EXPECT_EQ(query.at("showDeleted"), "false");
    EXPECT_EQ(query.at("eventLabelVersion"), "1");
    // `fields` limits Google's answer to the items and event attributes that are read.
    EXPECT_EQ(query.at("fields"), "nextPageToken,items(id,summary,status,eventType,start,end,htmlLink,hangoutLink,"
                                  "attendees(self,responseStatus),conferenceData(entryPoints(entryPointType,uri)),"
                                  "colorId,eventLabelId)");
    // Without a page token, the key is absent rather than empty.
    EXPECT_FALSE(query.contains("pageToken"));
    EXPECT_EQ(GoogleCalendarRequests::eventsQuery(window, "UTC", "tok").at("pageToken"), "tok");
}

// The first page asks for exactly these three items, and a page token only adds `pageToken`.
TEST(GoogleCalendarRequests, CalendarListAndMetadataQueries)
{
    const GoogleCalendarRequests::Query first{
        {"maxResults", "250"},
        {"minAccessRole", "reader"},
        {"fields", "items(id,summary,backgroundColor,primary),nextPageToken"},
    };
    EXPECT_EQ(GoogleCalendarRequests::calendarListQuery(std::nullopt), first);
    EXPECT_EQ(GoogleCalendarRequests::calendarListQuery("p2").at("pageToken"), "p2");
    // The extra parentheses keep the brace list's comma out of the macro's arguments.
    EXPECT_EQ(GoogleCalendarRequests::metadataQuery(), (GoogleCalendarRequests::Query{{"fields", "id,summary,labelProperties"}}));
}

TEST(InternetDateTime, FormatsInUTCWithoutFractions)
{
    // The 0.75 s fraction is dropped, not rounded, and the time is written in UTC with "Z".
    EXPECT_EQ(InternetDateTime::format(testing_support::utc(2026, 3, 1, 23) + 0.75), "2026-03-01T23:00:00Z");
    EXPECT_EQ(InternetDateTime::parse("2026-03-01T23:00:00Z"), testing_support::utc(2026, 3, 1, 23));
}

// A limit of 3 allows two tokens. The read ends when no token comes, and a repeated token or a
// third token throws.
TEST(PageTokens, EndsWithoutATokenAndRefusesLoops)
{
    // The same failure text goes to every call.
    const char* failure = "endless";
    PageTokens pages(3);
    EXPECT_TRUE(pages.advance("a", failure));
    EXPECT_TRUE(pages.advance("b", failure));
    EXPECT_FALSE(pages.advance(std::nullopt, failure)) << "the third page ends the read";

    PageTokens repeating(100);
    EXPECT_TRUE(repeating.advance("a", failure));
    EXPECT_TRUE(repeating.advance("b", failure));
    EXPECT_THROW(repeating.advance("a", failure), AgendaError);

    PageTokens limited(3);
    EXPECT_TRUE(limited.advance("a", failure));
    EXPECT_TRUE(limited.advance("b", failure));
    EXPECT_THROW(limited.advance("c", failure), AgendaError) << "a fourth page is never read";
}

// Scopes are separated by spaces, and runs of spaces and spaces at either end are allowed. Only a
// whole-word match counts, so the broader calendar scope and longer scope names do not.
TEST(GoogleScope, TheReadOnlyCalendarScopeItself)
{
    const std::string scope(GoogleScope::calendarReadOnly);
    struct Case {
        std::string scopes;
        bool expected;
    } cases[] = {
        {scope, true},
        {"openid  " + scope + "   email", true},
        {" " + scope + " ", true},
        {scope + "x", false},
        {scope + ".events", false},
        {"https://www.googleapis.com/auth/calendar", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleScope::includesCalendarReadOnly(c.scopes), c.expected) << c.scopes;
}

TEST(GoogleToken, LifetimeIsAMinuteShortOfGooglesAndClamped)
{
    // Google's `expires_in` less 60 seconds. 3540 when absent means 3600 is assumed. The extremes
    // show the input is clamped to between 0 and 86400 before the minute is taken off, and a value
    // under 60 may leave a negative result.
    const auto lifetime = [](std::optional<double> expiresIn) { return GoogleToken{"a", expiresIn, {}, {}}.secondsOfUse(); };
    EXPECT_EQ(lifetime(std::nullopt), 3540);
    EXPECT_EQ(lifetime(3599), 3539);
    EXPECT_EQ(lifetime(59.5), -0.5);
    EXPECT_EQ(lifetime(-1e300), -60);
    EXPECT_EQ(lifetime(1e300), 86400 - 60);
}

} // namespace
