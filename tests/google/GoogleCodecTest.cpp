/*
 * Pins down the JSON decoders and encoders for Google's answers: events pages, calendar lists,
 * calendar metadata, token and OAuth error answers, and the stored client and string values.
 * Across the decoders unknown keys are ignored and null counts as absent. A single wrongly typed
 * or missing required value anywhere fails the whole answer with Json::DecodingError instead of
 * dropping the one item. Encoders are checked both by round trips through their decoders and by
 * their exact output text, which omits absent optionals.
 */
#include <gtest/gtest.h>

#include "GoogleCodec.h"
#include "Json.h"

namespace {

TEST(GoogleCodec, EventsPagesFailWholeOnAnyBadItem)
{
    // A valid first item means the "second item" case can fail only because of the item that lacks
    // its id.
    const std::string good = R"({"id": "a"})";
    // decodes says whether the page must decode or must throw. With duplicate keys only the first
    // occurrence is read, so a later "id": 5 is never type-checked. A null first "id" leaves the
    // id missing even though a string follows.
    struct Case {
        const char* why;
        std::string page;
        bool decodes;
    } cases[] = {
        {"no items", "{}", true},
        {"null items", R"({"items": null, "nextPageToken": null})", true},
        {"empty items", R"({"items": []})", true},
        {"unknown keys anywhere", R"({"kind": "x", "items": [{"id": "a", "creator": {"self": "yes"}, "start": {"timeZone": 3}}]})", true},
        {"the second item lacks its id", R"({"items": [)" + good + R"(, {"summary": "x"}]})", false},
        {"of two equal keys the first counts", R"({"items": [{"id": "a", "id": 5, "summary": "s", "summary": []}]})", true},
        {"a null first key leaves the id missing", R"({"items": [{"id": null, "id": "a"}]})", false},
        {"an id that is a number", R"({"items": [{"id": 7}]})", false},
        {"a self flag that is text", R"({"items": [{"id": "a", "attendees": [{"self": "true"}]}]})", false},
        {"attendees that are an object", R"({"items": [{"id": "a", "attendees": {}}]})", false},
        {"an entry point uri that is a number", R"({"items": [{"id": "a", "conferenceData": {"entryPoints": [{"uri": 1}]}}]})", false},
        {"a start that is text", R"({"items": [{"id": "a", "start": "2026-03-02"}]})", false},
        {"a date that is a number", R"({"items": [{"id": "a", "end": {"date": 20260302}}]})", false},
        {"a page token that is a number", R"({"nextPageToken": 2})", false},
        {"items that are an object", R"({"items": {}})", false},
        {"a page that is a list", R"([])", false},
        {"not JSON", "<html>", false},
    };
    // Each case either decodes or throws Json::DecodingError; c.why names the failing case in the
    // output.
    for (const auto& c : cases) {
        if (c.decodes)
            EXPECT_NO_THROW(GoogleCodec::decodeEventsPage(c.page)) << c.why;
        else
            EXPECT_THROW(GoogleCodec::decodeEventsPage(c.page), Json::DecodingError) << c.why;
    }
}

TEST(GoogleCodec, EventFieldsAndTheSelfKey)
{
    const auto page = GoogleCodec::decodeEventsPage(R"({"items": [{"id": "a", "summary": null, "status": "confirmed",
        "eventType": "default", "start": {"dateTime": "2026-03-02T09:00:00Z", "timeZone": "Europe/Berlin"},
        "end": {"date": "2026-03-03"}, "htmlLink": "https://x", "hangoutLink": "https://m",
        "attendees": [{"self": true, "responseStatus": "accepted"}, {"isSelf": true}],
        "conferenceData": {"entryPoints": [{"entryPointType": "video", "uri": "https://v"}]},
        "colorId": "3", "eventLabelId": "L"}]})");
    ASSERT_EQ(page.items.size(), 1u);
    const auto& e = page.items[0];
    // An explicit null summary decodes as nullopt, the same as an absent one.
    EXPECT_EQ(e.summary, std::nullopt);
    EXPECT_EQ(e.status, "confirmed");
    EXPECT_EQ(e.eventType, "default");
    EXPECT_EQ(e.start->dateTime, "2026-03-02T09:00:00Z");
    EXPECT_EQ(e.start->date, std::nullopt);
    EXPECT_EQ(e.end->date, "2026-03-03");
    ASSERT_EQ(e.attendees->size(), 2u);
    EXPECT_EQ((*e.attendees)[0].isSelf, true);
    // The second attendee uses the key "isSelf", which the decoder does not read, so its flag
    // stays unset.
    EXPECT_EQ((*e.attendees)[1].isSelf, std::nullopt) << "only the key \"self\" marks the user";
    // at(0) rather than [0], so an empty entry list fails the test with an exception instead of
    // reading past the end.
    EXPECT_EQ(e.conferenceData->entryPoints->at(0).uri, "https://v");
    EXPECT_EQ(e.colorId, "3");
    EXPECT_EQ(e.eventLabelId, "L");
}

TEST(GoogleCodec, CalendarListAndMetadata)
{
    const auto list = GoogleCodec::decodeCalendarChoicesPage(R"({"items": [
        {"id": "primary-id", "summary": "Work", "backgroundColor": "#123456", "primary": true},
        {"id": "b", "summary": "beta", "accessRole": "reader"}], "nextPageToken": "n"})");
    ASSERT_EQ(list.items.size(), 2u);
    // A choice compares as id, summary, background colour and primary flag. The second item's
    // accessRole is not among them, and its missing colour and primary flag are nullopt.
    EXPECT_EQ(list.items[0], (GoogleCalendarChoice{"primary-id", "Work", "#123456", true}));
    EXPECT_EQ(list.items[1], (GoogleCalendarChoice{"b", "beta", std::nullopt, std::nullopt}));
    EXPECT_EQ(list.nextPageToken, "n");
    // An empty object decodes as a page with no items.
    EXPECT_TRUE(GoogleCodec::decodeCalendarChoicesPage("{}").items.empty());
    EXPECT_THROW(GoogleCodec::decodeCalendarChoicesPage(R"({"items": [{"id": "a", "summary": "A"}, {"id": "b"}]})"),
                 Json::DecodingError)
        << "one item without a summary fails its page";
    EXPECT_THROW(GoogleCodec::decodeCalendarChoicesPage(R"({"items": [{"id": "a", "summary": "A", "primary": "yes"}]})"),
                 Json::DecodingError);

    const auto metadata = GoogleCodec::decodeCalendarMetadata(R"({"id": "c@group", "summary": "Team",
        "labelProperties": {"eventLabels": [{"id": "1", "name": "One", "backgroundColor": "#111111"}]}})");
    EXPECT_EQ(metadata.id, "c@group");
    EXPECT_EQ(metadata.summary, "Team");
    EXPECT_EQ(metadata.labelProperties->eventLabels->at(0).name, "One");
    // Each label here lacks one of name and backgroundColor, and the whole metadata answer throws
    // rather than keeping the other label.
    EXPECT_THROW(GoogleCodec::decodeCalendarMetadata(R"({"id": "c", "labelProperties": {"eventLabels": [
        {"id": "1", "backgroundColor": "#111111"}, {"id": "2", "name": "Two"}]}})"),
                 Json::DecodingError)
        << "one label without a colour fails the whole answer";
    EXPECT_THROW(GoogleCodec::decodeCalendarMetadata(R"({"summary": "no id"})"), Json::DecodingError);
}

TEST(GoogleCodec, TokenAnswers)
{
    const auto full = GoogleCodec::decodeToken(
        R"({"access_token": "ya29.a", "expires_in": 3599.5, "refresh_token": "1//r", "scope": "s1 s2", "token_type": "Bearer"})");
    EXPECT_EQ(full.access_token, "ya29.a");
    // A fractional expires_in is kept as the double it was sent as.
    EXPECT_EQ(full.expires_in, 3599.5);
    EXPECT_EQ(full.refresh_token, "1//r");
    EXPECT_EQ(full.scope, "s1 s2");
    const auto bare = GoogleCodec::decodeToken(R"({"access_token": "a"})");
    EXPECT_EQ(bare.expires_in, std::nullopt);
    EXPECT_EQ(bare.refresh_token, std::nullopt);
    // Cases cover no access token, a numeric token, expires_in as a string, a list and empty text;
    // each must throw.
    for (const char* bad : {R"({})", R"({"access_token": 1})", R"({"access_token": "a", "expires_in": "3600"})", "[]", ""})
        EXPECT_THROW(GoogleCodec::decodeToken(bad), Json::DecodingError) << bad;

    // decodeOAuthError returns only the "error" code. JSON without "error" gives nullopt, and text
    // that is not JSON throws.
    EXPECT_EQ(GoogleCodec::decodeOAuthError(R"({"error": "invalid_grant", "error_description": "Bad"})"), "invalid_grant");
    EXPECT_EQ(GoogleCodec::decodeOAuthError(R"({"message": "x"})"), std::nullopt);
    EXPECT_THROW(GoogleCodec::decodeOAuthError("<html>Not found</html>"), Json::DecodingError);
}

TEST(GoogleCodec, DecodingErrorsNeverRepeatTheValues)
{
    try {
        // The token is wrapped in an array so that decoding fails on its type. The message must
        // not contain any of the value.
        GoogleCodec::decodeToken(R"({"access_token": ["ya29.secret-token"]})");
        FAIL();
    } catch (const Json::DecodingError& e) {
        EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
    }
}

TEST(GoogleCodec, StoredValues)
{
    // An absent secret is left out of the output entirely, not written as null.
    EXPECT_EQ(GoogleCodec::encodeClient({"id.apps.googleusercontent.com", std::nullopt}),
              R"({"client_id":"id.apps.googleusercontent.com"})");
    const GoogleClient withSecret{"id", "a+b&c=d%e f"};
    // The secret holds characters that form encoding treats specially, and they must survive
    // encoding and decoding unchanged.
    EXPECT_EQ(GoogleCodec::decodeClient(GoogleCodec::encodeClient(withSecret)), withSecret);
    EXPECT_EQ(GoogleCodec::decodeClient(R"({"client_id": "x", "client_secret": null})"), (GoogleClient{"x", std::nullopt}));

    // Round trips include an empty string, an escaped quote, a backslash and non-ASCII letters.
    for (const std::string text : {"1//0gAbc/def+ghi==", "", "quote \" and \\ and ünïcode"})
        EXPECT_EQ(GoogleCodec::decodeString(GoogleCodec::encodeString(text)), text);
    EXPECT_EQ(GoogleCodec::decodeString(R"("1\/\/0g")"), "1//0g") << "escaping carries no meaning";
    EXPECT_THROW(GoogleCodec::decodeString("not json"), Json::DecodingError);
    // Valid JSON that is not a string still throws.
    EXPECT_THROW(GoogleCodec::decodeString("{}"), Json::DecodingError);

    EXPECT_EQ(GoogleCodec::encodeCalendarChoice({"a", "A", std::nullopt, std::nullopt}), R"({"id":"a","summary":"A"})");
    // Keys come out in alphabetical order with no spaces, and a false primary flag is written
    // rather than omitted.
    EXPECT_EQ(GoogleCodec::encodeCalendarChoice({"a", "A", "#FFFFFF", false}),
              R"({"backgroundColor":"#FFFFFF","id":"a","primary":false,"summary":"A"})");
}

} // namespace
