/*
 * Tests GoogleCalendarAPI's fetch, calendars and metadata against the fake server through
 * GoogleFixture, whose calendarAnswer and tokenAnswer stand in for Google. The requests are
 * checked for path and query encoding, the time window, paging and the bearer token. The tests
 * also cover refreshing and retrying after a 401, the limit on paging, and the texts shown for
 * each failing status. Helpers build JSON event pages and read single query items. Every test
 * starts signed in, with the zone set to Etc/GMT+5 and `now` fixed for the whole test.
 */
#include <gtest/gtest.h>

#include "AgendaError.h"
#include "GoogleCalendarAPI.h"
#include "GoogleCalendarRequests.h"
#include "GoogleFixture.h"
#include "InternetDateTime.h"
#include "Json.h"
#include "TestSupport.h"

using testing_support::await;
using testing_support::failureOf;
using testing_support::local;

namespace {

// The id is used as the summary too. The event starts at hour:00 and ends at hour:30 UTC on day
// `day`; for example, event("a", 3, 9) runs from 09:00Z to 09:30Z.
std::string event(const std::string& id, int day, int hour)
{
    char start[32], end[32];
    std::snprintf(start, sizeof start, "2026-03-%02dT%02d:00:00Z", day, hour);
    std::snprintf(end, sizeof end, "2026-03-%02dT%02d:30:00Z", day, hour);
    return R"({"id": ")" + id + R"(", "summary": ")" + id + R"(", "start": {"dateTime": ")" + start
        + R"("}, "end": {"dateTime": ")" + end + R"("}})";
}

// An events page of `ids`, followed by `next` when given.
std::string eventsPage(const std::vector<std::string>& ids, std::optional<std::string> next)
{
    // Events get consecutive hours by position, so {"a", "b"} places a at 9 and b at 10.
    // nextPageToken is written only when `next` is given.
    std::string items;
    for (std::size_t i = 0; i < ids.size(); ++i)
        items += (i ? "," : "") + event(ids[i], 3, static_cast<int>(9 + i));
    return R"({"items": [)" + items + "]" + (next ? R"(, "nextPageToken": ")" + *next + "\"" : "") + "}";
}

// The value comes from query(), so it is decoded: "p%2F2%2B" reads as "p/2+". The EXPECT fails
// when a name appears more than once. "(absent)" marks a missing name.
std::string queryItem(const FakeGoogleServer::Request& r, const std::string& name)
{
    const auto q = r.query();
    EXPECT_EQ(q.count(name), q.contains(name) ? 1u : 0u) << name;
    const auto found = q.find(name);
    return found == q.end() ? "(absent)" : found->second;
}

// The ids come out in the order fetch returned the events.
std::vector<std::string> ids(const std::vector<AgendaEvent>& events)
{
    std::vector<std::string> out;
    for (const auto& e : events)
        out.push_back(e.id);
    return out;
}

class GoogleCalendarAPITest : public GoogleFixture {
protected:
    void SetUp() override
    {
        GoogleFixture::SetUp();
        // Signing in during SetUp leaves each test with a connection that can obtain a token.
        signIn();
    }

    // Answers the events list page by page: the page token names the page.
    void pagesOfEvents(std::map<std::string, Response> pages)
    {
        // The key "" is the first page, the one asked for without a pageToken. An unknown token
        // gets 404, so a token that arrived altered fails the fetch.
        calendarAnswer = [pages = std::move(pages)](const Request& r) {
            const auto token = r.query().contains("pageToken") ? r.query().find("pageToken")->second : "";
            const auto found = pages.find(token);
            return found == pages.end() ? Response{404, "{}", {}} : found->second;
        };
    }

    std::vector<AgendaEvent> fetch(std::string calendarID = "primary")
    {
        return await(GoogleCalendarAPI::fetch(*connection, std::move(calendarID), std::nullopt, now));
    }

    // `now` is taken once, so the window the test computes equals the one fetch computed from the
    // same moment.
    const Moment now = Moment::now();
    // Etc/GMT+5 is both the timeZone sent to Google and the zone all-day dates are placed in.
    testing_support::ScopedEnv zone{"TZ", "Etc/GMT+5"};
};

TEST_F(GoogleCalendarAPITest, EventsAcrossThreePages)
{
    // "p/2+" contains '/' and '+'. If '+' were sent unencoded, the fake server would decode it as
    // a space, miss the page and answer 404.
    pagesOfEvents({{"", {200, eventsPage({"a", "b"}, "p/2+"), {}}},
                   {"p/2+", {200, eventsPage({"c"}, "p3"), {}}},
                   {"p3", {200, eventsPage({"d", "e"}, std::nullopt), {}}}});
    // The calendar ID holds a space, '+', '/', '#' and '@', each of which must be percent-encoded
    // inside one path segment, as the expected path shows.
    EXPECT_EQ(ids(fetch("team calendar+x/y#z@group.calendar.google.com")),
              (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    const auto requests = calendarRequests();
    ASSERT_EQ(requests.size(), 3u);
    const auto window = GoogleCalendarRequests::eventsWindow(now, Calendar::inZone("Etc/GMT+5"));
    for (const auto& r : requests) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.path(), "/calendar/v3/calendars/team%20calendar%2Bx%2Fy%23z%40group.calendar.google.com/events");
        EXPECT_EQ(r.header("authorization"), "Bearer access-1") << "one token serves every page";
        EXPECT_EQ(queryItem(r, "timeZone"), "Etc/GMT+5");
        EXPECT_EQ(queryItem(r, "timeMin"), InternetDateTime::format(window.start));
        EXPECT_EQ(queryItem(r, "timeMax"), InternetDateTime::format(window.end));
        EXPECT_EQ(queryItem(r, "singleEvents"), "true");
        EXPECT_EQ(queryItem(r, "maxResults"), "2500");
    }
    EXPECT_EQ(queryItem(requests[0], "pageToken"), "(absent)");
    EXPECT_EQ(queryItem(requests[1], "pageToken"), "p/2+") << "the page token arrives intact";
    EXPECT_EQ(queryItem(requests[2], "pageToken"), "p3");
    // A single token request covers all three pages.
    EXPECT_EQ(tokenRequests, 1);
}

// The calendar list, the metadata and the events of a sync: one refresh, then the cached
// token on every request.
TEST_F(GoogleCalendarAPITest, OneRefreshServesEveryRequestWhileTheTokenIsValid)
{
    // Answers by path: the calendar list, the events, and anything else (the metadata request) as
    // one calendar.
    calendarAnswer = [](const Request& r) {
        if (r.path().ends_with("/calendarList"))
            return Response{200, R"({"items": [{"id": "me", "summary": "Me", "primary": true}]})", {}};
        if (r.path().ends_with("/events"))
            return Response{200, eventsPage({"a"}, std::nullopt), {}};
        return Response{200, R"({"id": "me", "summary": "Me"})", {}};
    };
    await(GoogleCalendarAPI::calendars(*connection));
    await(GoogleCalendarAPI::metadata(*connection, "primary"));
    EXPECT_EQ(ids(fetch()), std::vector<std::string>{"a"});

    std::vector<std::string> seen;
    for (const auto& r : server->requests())
        seen.push_back(r.path() == FakeGoogleServer::tokenPath ? "token" : r.header("authorization"));
    // One token request is followed by three Calendar requests that share its token.
    EXPECT_EQ(seen, (std::vector<std::string>{"token", "Bearer access-1", "Bearer access-1", "Bearer access-1"}));
    EXPECT_EQ(connection->accessToken, "access-1") << "still cached";
}

// Google stops accepting a token when its lifetime is over, whatever the client's clock
// says: the refused request is sent once more with a new token.
TEST_F(GoogleCalendarAPITest, ATokenGoogleLetExpireIsReplacedOnce)
{
    // Google's clock is its own: held at a moment of the test's choosing, apart from the client's.
    Moment googleNow = testing_support::utc(2026, 10, 25, 0, 58);
    // Only the server's clock is replaced, so the client's own view of the token's lifetime is
    // unchanged.
    server->setClock([&] { return googleNow; });
    tokenAnswer = [&](const Request&) {
        // Tokens are named after the count of token requests: the first is "access-1" and the next
        // "access-2", each valid for 120 seconds.
        return Response{200, R"({"access_token": "access-)" + std::to_string(tokenRequests) + R"(", "expires_in": 120})", {}};
    };
    calendarAnswer = [](const Request&) { return Response{200, R"({"id": "me", "summary": "Me"})", {}}; };
    await(GoogleCalendarAPI::metadata(*connection, "primary"));
    // 121 seconds puts the server past the 120-second lifetime. It refuses access-1 while the
    // client still holds it, and the client refreshes and resends once.
    googleNow = googleNow + 121;
    EXPECT_EQ(await(GoogleCalendarAPI::metadata(*connection, "primary")).summary, "Me");

    std::vector<std::string> seen;
    for (const auto& r : server->requests())
        seen.push_back(r.path() == FakeGoogleServer::tokenPath ? "token" : r.header("authorization"));
    EXPECT_EQ(seen, (std::vector<std::string>{"token", "Bearer access-1", "Bearer access-1", "token", "Bearer access-2"}))
        << "the client still took access-1 as valid; Google did not";
}

TEST_F(GoogleCalendarAPITest, A401OnPageTwoRestartsTheWholeFetchWithANewToken)
{
    // `refusals--` compares the old value: the first p2 request sees 1 > 0 and gets a 401, and
    // later ones see 0 or less and get the page.
    int refusals = 1;
    calendarAnswer = [&](const Request& r) {
        const auto token = queryItem(r, "pageToken");
        if (token == "(absent)")
            return Response{200, eventsPage({"a", "b"}, "p2"), {}};
        if (token == "p2" && refusals-- > 0)
            return Response{401, R"({"error": {"code": 401}})", {}};
        if (token == "p2")
            return Response{200, eventsPage({"c"}, "p3"), {}};
        return Response{200, eventsPage({"d"}, std::nullopt), {}};
    };
    // After the 401 the fetch starts again from the first page with the new token instead of
    // resuming, so a and b are not returned twice.
    EXPECT_EQ(ids(fetch()), (std::vector<std::string>{"a", "b", "c", "d"})) << "no duplicates of the first attempt";
    std::vector<std::string> seen;
    for (const auto& r : server->requests())
        seen.push_back(r.path() == FakeGoogleServer::tokenPath ? "token" : queryItem(r, "pageToken") + " " + r.header("authorization"));
    EXPECT_EQ(seen, (std::vector<std::string>{"token", "(absent) Bearer access-1", "p2 Bearer access-1", "token",
                                              "(absent) Bearer access-2", "p2 Bearer access-2", "p3 Bearer access-2"}));
}

TEST_F(GoogleCalendarAPITest, ASecond401EndsTheFetch)
{
    // Every Calendar request is refused: the first attempt, a refresh, then a second 401 ends the
    // fetch with two token and two Calendar requests.
    calendarAnswer = [](const Request&) { return Response{401, "{}", {}}; };
    EXPECT_EQ(failureOf(GoogleCalendarAPI::fetch(*connection, "primary", std::nullopt, now)),
              "Google Calendar is unavailable (401). Sync will retry.");
    EXPECT_EQ(tokenRequests, 2);
    EXPECT_EQ(calendarRequests().size(), 2u);
}

TEST_F(GoogleCalendarAPITest, EventsStatusTexts)
{
    // The redirect target is on the same server. The expected single request shows that it is not
    // followed.
    const std::string redirect = server->endpoints().calendarAPI + "calendars/other/events";
    struct Case {
        Response response;
        std::string expected;
    } cases[] = {
        {{403, "{}", {}}, "Google blocked calendar access. Your account’s administrator may need to allow Velotide."},
        {{404, "{}", {}}, "This calendar could not be found. Check the calendar ID and account."},
        {{429, "{}", {}}, "Google asked us to slow down. Sync will retry in a few minutes."},
        {{500, "<html/>", {}}, "Google Calendar is unavailable (500). Sync will retry."},
        {{302, "", {{"Location", redirect}}}, "Google Calendar is unavailable (302). Sync will retry."},
        {{200, R"({"items": [{"id": "a"}, {"summary": "no id"}]})", {}}, "The key “id” is missing."},
    };
    for (const auto& c : cases) {
        // `c` is captured by reference; it stays valid because the fetch finishes within the same
        // loop iteration.
        calendarAnswer = [&](const Request&) { return c.response; };
        // Clearing the record makes each case's count start from zero.
        server->clearRequests();
        EXPECT_EQ(failureOf(GoogleCalendarAPI::fetch(*connection, "primary", std::nullopt, now)), c.expected);
        EXPECT_EQ(calendarRequests().size(), 1u) << c.expected << ": one request, nothing followed or repeated";
    }
}

TEST_F(GoogleCalendarAPITest, PagingThatNeverEndsFails)
{
    // The second page names itself as the next page, and the fetch fails after two requests
    // without asking for p2 again.
    pagesOfEvents({{"", {200, eventsPage({"a"}, "p2"), {}}}, {"p2", {200, eventsPage({"b"}, "p2"), {}}}});
    EXPECT_EQ(failureOf(GoogleCalendarAPI::fetch(*connection, "primary", std::nullopt, now)),
              "Google Calendar kept sending more pages of events. Sync will retry.");
    EXPECT_EQ(calendarRequests().size(), 2u);

    server->clearRequests();
    int page = 0;
    // Each page names a new token (p1, p2, ...), so only the page limit stops the fetch, at 200
    // requests.
    calendarAnswer = [&](const Request&) { return Response{200, eventsPage({}, "p" + std::to_string(++page)), {}}; };
    EXPECT_EQ(failureOf(GoogleCalendarAPI::fetch(*connection, "primary", std::nullopt, now)),
              "Google Calendar kept sending more pages of events. Sync will retry.");
    EXPECT_EQ(calendarRequests().size(), 200u) << "the page limit";
}

TEST_F(GoogleCalendarAPITest, AnInvalidCalendarIDFailsAfterTheTokenBeforeAnyRequest)
{
    // Rejected IDs fail after the token has been obtained (one token request) but before any
    // Calendar request is sent.
    EXPECT_EQ(failureOf(GoogleCalendarAPI::fetch(*connection, "\xff", std::nullopt, now)), "The calendar ID is invalid.");
    EXPECT_EQ(failureOf(GoogleCalendarAPI::metadata(*connection, "bad\xc3")), "The calendar ID is invalid.");
    EXPECT_EQ(tokenRequests, 1);
    EXPECT_TRUE(calendarRequests().empty());
}

TEST_F(GoogleCalendarAPITest, EventsAreMappedWithThePalette)
{
    // The cancelled event is dropped, and the kept one's eventLabelId "L" is looked up in the
    // palette.
    calendarAnswer = [](const Request&) {
        return Response{200, R"({"items": [
            {"id": "kept", "start": {"date": "2026-03-02"}, "end": {"date": "2026-03-03"}, "eventLabelId": "L"},
            {"id": "gone", "status": "cancelled", "start": {"date": "2026-03-02"}, "end": {"date": "2026-03-03"}}]})", {}};
    };
    const CalendarColors::Palette palette{"#000000", {}, {{"L", {"Label", "#123456"}}}};
    const auto events = await(GoogleCalendarAPI::fetch(*connection, "primary", palette, now));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].colorHex, "#123456");
    EXPECT_EQ(events[0].colorLabel, "Label");
    // An all-day start falls at local midnight in Etc/GMT+5, not at midnight UTC.
    EXPECT_EQ(events[0].start, local("Etc/GMT+5", 2026, 3, 2)) << "all-day dates in the current zone";
}

TEST_F(GoogleCalendarAPITest, CalendarListOfThreePagesSortedTogether)
{
    // Unlike the events fetch, the calendar list re-reads only the refused page. Its four requests
    // are page one, page 2 refused, page 2 again and page 3.
    int refusals = 1;
    calendarAnswer = [&](const Request& r) {
        const auto token = queryItem(r, "pageToken");
        if (token == "(absent)")
            return Response{200, R"({"items": [{"id": "b", "summary": "beta"}], "nextPageToken": "2"})", {}};
        if (token == "2" && refusals-- > 0)
            return Response{401, "{}", {}};
        if (token == "2")
            return Response{200, R"({"items": [{"id": "w", "summary": "Work", "primary": true}], "nextPageToken": "3"})", {}};
        return Response{200, R"({"items": [{"id": "a", "summary": "Alpha", "primary": false}]})", {}};
    };
    const auto choices = await(GoogleCalendarAPI::calendars(*connection));
    std::vector<std::string> order;
    for (const auto& c : choices)
        order.push_back(c.id);
    // The primary calendar comes first, then titles regardless of case: "Alpha" before "beta".
    EXPECT_EQ(order, (std::vector<std::string>{"w", "a", "b"}));

    const auto requests = calendarRequests();
    ASSERT_EQ(requests.size(), 4u) << "the refused page alone is read again";
    EXPECT_EQ(requests[0].path(), "/calendar/v3/users/me/calendarList");
    // The first page's query is compared whole, so it carries no pageToken and no other extra
    // items.
    EXPECT_EQ(requests[0].query(), (std::multimap<std::string, std::string>{
                                       {"fields", "items(id,summary,backgroundColor,primary),nextPageToken"},
                                       {"maxResults", "250"},
                                       {"minAccessRole", "reader"}}));
    // requests[2] is the retried second page, sent with the refreshed token.
    EXPECT_EQ(queryItem(requests[2], "pageToken"), "2");
    EXPECT_EQ(requests[2].header("authorization"), "Bearer access-2");
    EXPECT_EQ(tokenRequests, 2);
}

TEST_F(GoogleCalendarAPITest, CalendarDetailsStatusTexts)
{
    struct Case {
        int status;
        std::string expected;
    } cases[] = {
        {403, "Google has not allowed access to calendar details. Connect Google again to choose calendars and load "
              "their colors."},
        {404, "Google Calendar could not load calendar details (404). Try Refresh again."},
        {500, "Google Calendar could not load calendar details (500). Try Refresh again."},
        {401, "Google Calendar could not load calendar details (401). Try Refresh again."},
        {301, "Google Calendar could not load calendar details (301). Try Refresh again."},
    };
    for (const auto& c : cases) {
        calendarAnswer = [&](const Request&) {
            return Response{c.status, "{}", {{"Location", "http://127.0.0.1:1/elsewhere"}}};
        };
        EXPECT_EQ(failureOf(GoogleCalendarAPI::metadata(*connection, "primary")), c.expected);
        EXPECT_EQ(failureOf(GoogleCalendarAPI::calendars(*connection)), c.expected);
    }
}

TEST_F(GoogleCalendarAPITest, MetadataOfAnEncodedCalendar)
{
    calendarAnswer = [](const Request&) {
        return Response{200, R"({"id": "c@group", "summary": "Team", "labelProperties": {"eventLabels": [
            {"id": "1", "backgroundColor": "#ABCDEF"}]}})", {}};
    };
    // The space and '@' in the ID arrive as %20 and %40 in the path, and only the listed fields
    // are asked for.
    const auto metadata = await(GoogleCalendarAPI::metadata(*connection, "c 1@group"));
    EXPECT_EQ(metadata.summary, "Team");
    // A label without a name is given "Calendar label".
    EXPECT_EQ(metadata.palette(std::nullopt).labels.at("1").name, "Calendar label");
    const auto r = calendarRequests().at(0);
    EXPECT_EQ(r.path(), "/calendar/v3/calendars/c%201%40group");
    EXPECT_EQ(r.query(), (std::multimap<std::string, std::string>{{"fields", "id,summary,labelProperties"}}));

    calendarAnswer = [](const Request&) {
        return Response{200, R"({"id": "c", "labelProperties": {"eventLabels": [{"id": "1"}]}})", {}};
    };
    // A label with no backgroundColor fails the decoding of the metadata.
    EXPECT_EQ(failureOf(GoogleCalendarAPI::metadata(*connection, "primary")), "The key “backgroundColor” is missing.");
}

TEST_F(GoogleCalendarAPITest, ATokenFailureEndsEveryOperation)
{
    // Without a stored refresh account, every operation fails with the sign-in text and nothing
    // reaches the server.
    store.remove(CredentialStore::refreshAccount);
    const std::string signInFirst = "Sign in to Google Calendar to see your events.";
    EXPECT_EQ(failureOf(GoogleCalendarAPI::fetch(*connection, "primary", std::nullopt, now)), signInFirst);
    EXPECT_EQ(failureOf(GoogleCalendarAPI::calendars(*connection)), signInFirst);
    EXPECT_EQ(failureOf(GoogleCalendarAPI::metadata(*connection, "primary")), signInFirst);
    EXPECT_TRUE(server->requests().empty());
}

} // namespace
