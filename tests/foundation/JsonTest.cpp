#include <gtest/gtest.h>

#include <cmath>

#include "Json.h"

namespace {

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
        EXPECT_EQ(Json::moment(Json::parse(text), "m").secondsSinceReference(), s) << text;
    }
}

TEST(JsonMoment, AcceptsAnyNumberFormAndRejectsEverythingElse)
{
    for (const char* text : {"90", "90.0", "9.025e1", "-3", "1e10"})
        EXPECT_NO_THROW(Json::moment(Json::parse(text), "m")) << text;
    EXPECT_EQ(Json::moment(Json::parse("9.025e1"), "m").secondsSinceReference(), 90.25);
    for (const char* text : {"\"2026-03-02T09:00:00Z\"", "true", "null", "[]", "1.0000001e11", "-1.5e11", "1e300", "1e999"}) {
        EXPECT_THROW(Json::moment(Json::parse(text), "m"), Json::DecodingError) << text;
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
        const auto value = Json::parse(c.text);
        if (c.value)
            EXPECT_EQ(Json::integer(value, "n"), *c.value) << c.text;
        else
            EXPECT_THROW(Json::integer(value, "n"), Json::DecodingError) << c.text;
    }
}

TEST(JsonValues, FlagsAndTextAreStrict)
{
    EXPECT_TRUE(Json::boolean(Json::parse("true"), "f"));
    EXPECT_THROW(Json::boolean(Json::parse("1"), "f"), Json::DecodingError);
    EXPECT_THROW(Json::boolean(Json::parse("\"true\""), "f"), Json::DecodingError);
    EXPECT_EQ(Json::string(Json::parse("\"a\\/b\""), "s"), "a/b"); // an escaped slash is a slash
    EXPECT_THROW(Json::string(Json::parse("5"), "s"), Json::DecodingError);
}

TEST(JsonValues, RequiredOptionalAndNull)
{
    const auto o = Json::parse(R"({"a": 1, "b": null, "c": "x"})");
    EXPECT_NO_THROW(Json::required(o, "a"));
    EXPECT_THROW(Json::required(o, "b"), Json::DecodingError);
    EXPECT_THROW(Json::required(o, "missing"), Json::DecodingError);
    EXPECT_EQ(Json::optional(o, "b"), nullptr);
    EXPECT_EQ(Json::optional(o, "missing"), nullptr);
    EXPECT_EQ(Json::optionalString(o, "c"), "x");
    EXPECT_FALSE(Json::optionalMoment(o, "b"));
    EXPECT_THROW(Json::optionalMoment(o, "c"), Json::DecodingError);
}

TEST(JsonValues, URLs)
{
    for (const char* text : {"https://calendar.example.com/event?eid=abc", "mailto:a@example.com", "/relative/path",
                             "https://meet.example.com/ä"})
        EXPECT_NO_THROW(Json::url(Json::Value(text), "u")) << text;
    for (const char* text : {"", "https://exa mple.com", "tab\there", "1http://x", ":nothing", "line\nbreak"})
        EXPECT_THROW(Json::url(Json::Value(text), "u"), Json::DecodingError) << text;
}

TEST(JsonDocument, MalformedDocumentsFail)
{
    for (const char* text : {"", "{", "{} {}", "{\"a\": 1,}", "\xff\xfe", "{\"a\": \"\xc3\"}"})
        EXPECT_THROW(Json::parse(text), Json::DecodingError) << text;
    EXPECT_THROW(Json::object(Json::parse("[]"), "x"), Json::DecodingError);
    EXPECT_THROW(Json::array(Json::parse("{}"), "x"), Json::DecodingError);
}

} // namespace
