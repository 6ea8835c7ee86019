#include <gtest/gtest.h>

#include <cmath>

#include "Json.h"

namespace {

// Reads one JSON value and hands its element to `read`, while the document lives.
template <typename Read>
auto with(const std::string& text, Read read)
{
    const Json::Document document(text);
    return read(document.root());
}

Moment momentOf(const std::string& text)
{
    return with(text, [](Json::Element e) { return Json::moment(e, "m"); });
}

std::int64_t integerOf(const std::string& text)
{
    return with(text, [](Json::Element e) { return Json::integer(e, "n"); });
}

std::string urlOf(const std::string& text)
{
    return with(Json::dump(Json::Value(text)), [](Json::Element e) { return Json::url(e, "u"); });
}

TEST(JsonMoment, WrittenInTheShortestFormThatReadsBack)
{
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {90.25, "90.25"},   // 2001-01-01T00:01:30.25Z
        {90, "90"},
        {-0.5, "-0.5"},     // before the reference date
        {0, "0"},
        {794044800.125, "794044800.125"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Json::dump(Json::number(Moment::sinceReference(c.seconds))), c.text);

    for (double s : {788918400.123456789, 1e-9, -978307200.000001, 3.0e10 + 1.0 / 3}) {
        const auto text = Json::dump(Json::number(Moment::sinceReference(s)));
        EXPECT_EQ(momentOf(text).secondsSinceReference(), s) << text;
    }
}

TEST(JsonMoment, AcceptsAnyNumberFormAndRejectsEverythingElse)
{
    for (const char* text : {"90", "90.0", "9.025e1", "-3", "1e10"})
        EXPECT_NO_THROW(momentOf(text)) << text;
    EXPECT_EQ(momentOf("9.025e1").secondsSinceReference(), 90.25);
    for (const char* text : {"\"2026-03-02T09:00:00Z\"", "true", "null", "[]", "1.0000001e11", "-1.5e11", "1e300", "1e999"}) {
        EXPECT_THROW(momentOf(text), Json::DecodingError) << text;
    }
}

TEST(JsonInteger, WholeNumbersOnlyWithinRange)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"2", 2},
        {"-7", -7},
        {"2.0", 2}, // a whole number written with a fraction reads as that number
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"2.5", std::nullopt},
        {"1e30", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"\"2\"", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.value)
            EXPECT_EQ(integerOf(c.text), *c.value) << c.text;
        else
            EXPECT_THROW(integerOf(c.text), Json::DecodingError) << c.text;
    }
}

TEST(JsonValues, FlagsAndTextAreStrict)
{
    const auto flag = [](const char* text) { return with(text, [](Json::Element e) { return Json::boolean(e, "f"); }); };
    const auto text = [](const char* json) { return with(json, [](Json::Element e) { return Json::string(e, "s"); }); };
    EXPECT_TRUE(flag("true"));
    EXPECT_THROW(flag("1"), Json::DecodingError);
    EXPECT_THROW(flag("\"true\""), Json::DecodingError);
    EXPECT_EQ(text("\"a\\/b\""), "a/b"); // an escaped slash is a slash
    EXPECT_THROW(text("5"), Json::DecodingError);
}

TEST(JsonValues, RequiredOptionalAndNull)
{
    const Json::Document document(R"({"a": 1, "b": null, "c": "x"})");
    const auto o = Json::object(document.root(), "o");
    EXPECT_NO_THROW(Json::required(o, "a"));
    EXPECT_THROW(Json::required(o, "b"), Json::DecodingError);
    EXPECT_THROW(Json::required(o, "missing"), Json::DecodingError);
    EXPECT_FALSE(Json::optional(o, "b"));
    EXPECT_FALSE(Json::optional(o, "missing"));
    EXPECT_EQ(Json::optionalString(o, "c"), "x");
    EXPECT_FALSE(Json::optionalMoment(o, "b"));
    EXPECT_THROW(Json::optionalMoment(o, "c"), Json::DecodingError);
}

TEST(JsonValues, URLs)
{
    for (const char* text : {"https://calendar.example.com/event?eid=abc", "mailto:a@example.com", "/relative/path",
                             "https://meet.example.com/ä"})
        EXPECT_NO_THROW(urlOf(text)) << text;
    for (const char* text : {"", "https://exa mple.com", "tab\there", "1http://x", ":nothing", "line\nbreak"})
        EXPECT_THROW(urlOf(text), Json::DecodingError) << text;
}

TEST(JsonDocument, MalformedDocumentsFail)
{
    for (const char* text : {"", "{", "{} {}", "{\"a\": 1,}", "\xff\xfe", "{\"a\": \"\xc3\"}"})
        EXPECT_THROW(Json::Document{text}, Json::DecodingError) << text;
    EXPECT_THROW(with("[]", [](Json::Element e) { return Json::object(e, "x"); }), Json::DecodingError);
    EXPECT_THROW(with("{}", [](Json::Element e) { return Json::array(e, "x"); }), Json::DecodingError);
}

// Parsers are kept for the next document of the thread: documents open at the same time
// stay apart, and a document that fails leaves the others readable.
TEST(JsonDocument, DocumentsOpenAtOnceStayApart)
{
    const auto textOf = [](const Json::Document& d) { return Json::requiredString(Json::object(d.root(), "d"), "a"); };
    const Json::Document outer(R"({"a": "outer"})");
    {
        const Json::Document inner(R"({"a": "inner", "padding": [1, 2, 3, 4, 5, 6, 7, 8, 9]})");
        EXPECT_THROW(Json::Document("{"), Json::DecodingError);
        EXPECT_EQ(textOf(inner), "inner");
        EXPECT_EQ(textOf(outer), "outer");
    }
    const Json::Document after(R"({"a": "after"})");
    EXPECT_EQ(textOf(after), "after");
    EXPECT_EQ(textOf(outer), "outer");
}

} // namespace
