#include <gtest/gtest.h>

#include "AgendaCodec.h"
#include "Json.h"
#include "TestSupport.h"

using testing_support::utc;

namespace {

AgendaSnapshot fullSnapshot()
{
    AgendaSnapshot s;
    s.fetchedAt = Moment::sinceReference(794044800.125);
    s.timeZoneID = "Europe/Berlin";
    s.status = "";
    s.connected = true;
    s.source = "google";
    s.coverageStart = utc(2026, 3, 1, 23);
    s.coverageEnd = utc(2026, 3, 15, 23);
    s.calendarID = "primary";
    s.accountID = "ada@example.com";
    s.calendarName = "Ada / Work";
    AgendaEvent e;
    e.id = "evt-1";
    e.title = "Design review";
    e.start = utc(2026, 3, 2, 9, 0) + 0.5;
    e.end = e.start + 5400;
    e.colorHex = "#039BE5";
    e.colorID = "7";
    s.events.push_back(e);
    AgendaEvent all = e;
    all.id = "evt-2";
    all.allDay = true;
    all.url = "https://calendar.example.com/event?eid=x/y";
    all.joinURL = "https://meet.example.com/abc";
    all.colorLabel = "Focus";
    all.labelID = "l1";
    all.responseStatus = "tentative";
    s.events.push_back(all);
    return s;
}

void expectSameEvents(const AgendaEvent& a, const AgendaEvent& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.allDay, b.allDay);
    EXPECT_EQ(a.url, b.url);
    EXPECT_EQ(a.joinURL, b.joinURL);
    EXPECT_EQ(a.colorHex, b.colorHex);
    EXPECT_EQ(a.colorLabel, b.colorLabel);
    EXPECT_EQ(a.colorID, b.colorID);
    EXPECT_EQ(a.labelID, b.labelID);
    EXPECT_EQ(a.responseStatus, b.responseStatus);
}

void expectSame(const AgendaSnapshot& a, const AgendaSnapshot& b)
{
    EXPECT_EQ(a.fetchedAt, b.fetchedAt);
    EXPECT_EQ(a.timeZoneID, b.timeZoneID);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.connected, b.connected);
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.coverageStart, b.coverageStart);
    EXPECT_EQ(a.coverageEnd, b.coverageEnd);
    EXPECT_EQ(a.calendarID, b.calendarID);
    EXPECT_EQ(a.accountID, b.accountID);
    EXPECT_EQ(a.calendarName, b.calendarName);
    ASSERT_EQ(a.events.size(), b.events.size());
    for (std::size_t i = 0; i < a.events.size(); ++i)
        expectSameEvents(a.events[i], b.events[i]);
}

TEST(AgendaCodec, RoundTripKeepsEveryFieldAndFractionalMoments)
{
    const auto s = fullSnapshot();
    const auto text = AgendaCodec::encode(s);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact";
    expectSame(AgendaCodec::decode(text), s);
}

// A large agenda whose texts need escaping reads back whole, in order.
TEST(AgendaCodec, ManyEventsWithTextsThatNeedEscapingRoundTrip)
{
    AgendaSnapshot s = fullSnapshot();
    const char* titles[] = {"Plan \"Q2\"", "Line\nbreak\tand tab", "Back\\slash / slash", "Caf\u00e9 \u2013 \U0001F4C5",
                            "\x01 control"};
    for (int i = 0; i < 600; ++i) {
        AgendaEvent e = s.events[static_cast<std::size_t>(i % 2)];
        e.id = "evt-" + std::to_string(i);
        e.title = std::string(titles[i % 5]) + " " + std::to_string(i);
        e.start = e.start + i * 1800.25;
        e.end = e.start + 900;
        s.events.push_back(std::move(e));
    }
    expectSame(AgendaCodec::decode(AgendaCodec::encode(s)), s);
}

TEST(AgendaCodec, AbsentFieldsAreLeftOutNeverNull)
{
    AgendaSnapshot s;
    s.timeZoneID = "UTC";
    s.status = "Connect Google Calendar in Velotide.";
    const auto text = AgendaCodec::encode(s);
    const auto json = Json::Value::parse(text);
    EXPECT_EQ(json.size(), 4u) << text;
    EXPECT_TRUE(json.at("events").is_array());
    EXPECT_TRUE(json.at("events").empty());
    EXPECT_EQ(text.find("null"), std::string::npos);
    expectSame(AgendaCodec::decode(text), s);

    AgendaEvent e;
    e.id = "a";
    e.title = "t";
    s.events.push_back(e);
    const auto event = Json::Value::parse(AgendaCodec::encode(s)).at("events").at(0);
    EXPECT_EQ(event.size(), 5u);
}

TEST(AgendaCodec, MomentsAreSecondsSinceTheReferenceDate)
{
    AgendaSnapshot s;
    s.timeZoneID = "UTC";
    s.fetchedAt = utc(2001, 1, 1, 0, 1, 30) + 0.25;
    s.coverageStart = utc(2000, 12, 31, 23, 59, 59);
    const auto json = Json::Value::parse(AgendaCodec::encode(s));
    EXPECT_EQ(Json::dump(json.at("fetchedAt")), "90.25");
    EXPECT_EQ(Json::dump(json.at("coverageStart")), "-1");
}

TEST(AgendaCodec, ReadsWhatOtherWritersProduce)
{
    // Escaped slashes, keys in another order, nulls for optional keys and unknown keys.
    const char* text = R"({"status":"","connected":true,"events":[{"allDay":false,"end":3690.5,
        "start":90,"title":"A","id":"x","url":"https:\/\/calendar.example.com\/e","later":{"a":1},
        "colorLabel":null}],"fetchedAt":null,"timeZoneID":"Europe\/Berlin","source":"outlook","future":[1,2]})";
    const auto s = AgendaCodec::decode(text);
    EXPECT_FALSE(s.fetchedAt);
    EXPECT_EQ(s.timeZoneID, "Europe/Berlin");
    EXPECT_EQ(s.source, "outlook");
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].url, "https://calendar.example.com/e");
    EXPECT_FALSE(s.events[0].colorLabel);
    EXPECT_EQ(s.events[0].end.secondsSinceReference(), 3690.5);
}

TEST(AgendaCodec, AnyBadValueSpoilsTheWholeFile)
{
    const std::string good = R"({"timeZoneID":"UTC","status":"","connected":true,"events":[)";
    const std::string event = R"({"id":"a","title":"t","start":0,"end":60,"allDay":false})";
    const std::string tail = "]}";
    ASSERT_NO_THROW(AgendaCodec::decode(good + event + tail));

    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"event without allDay", good + R"({"id":"a","title":"t","start":0,"end":60})" + tail},
        {"start as ISO text", good + R"({"id":"a","title":"t","start":"2026-03-02T09:00:00Z","end":60,"allDay":false})" + tail},
        {"flag as number", good + R"({"id":"a","title":"t","start":0,"end":60,"allDay":1})" + tail},
        {"null required key", good + R"({"id":null,"title":"t","start":0,"end":60,"allDay":false})" + tail},
        {"url that is no URL", good + R"({"id":"a","title":"t","start":0,"end":60,"allDay":false,"url":"not a url"})" + tail},
        {"absurd moment", good + R"({"id":"a","title":"t","start":1e300,"end":60,"allDay":false})" + tail},
        {"one good, one bad event", good + event + R"(,{"id":"b"})" + tail},
        {"connected missing", R"({"timeZoneID":"UTC","status":"","events":[]})"},
        {"events null", R"({"timeZoneID":"UTC","status":"","connected":true,"events":null})"},
        {"events not a list", R"({"timeZoneID":"UTC","status":"","connected":true,"events":{}})"},
        {"status as number", R"({"timeZoneID":"UTC","status":0,"connected":true,"events":[]})"},
        {"not an object", "[]"},
        {"truncated", good + event},
        {"empty", ""},
    };
    for (const auto& c : cases)
        EXPECT_THROW(AgendaCodec::decode(c.text), Json::DecodingError) << c.why;
}

} // namespace
