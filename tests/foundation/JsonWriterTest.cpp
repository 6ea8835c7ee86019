#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "Json.h"
#include "JsonWriter.h"

namespace {

std::string written(const std::string& text)
{
    Json::Writer out;
    out.string(text);
    return out.take();
}

std::string written(Moment m)
{
    Json::Writer out;
    out.number(m);
    return out.take();
}

// Texts are written as the tree writer writes them, escapes and broken UTF-8 alike.
TEST(JsonWriter, TextsAsTheTreeWriterWritesThem)
{
    const std::string cases[] = {
        "",
        "Design review",
        "Quote \" backslash \\ slash / tab \t newline \n return \r",
        std::string("nul \0 bell \x07 escape \x1b delete \x7f", 31),
        "\b\f",
        "Caf\xC3\xA9 \xE2\x80\x99 \xF0\x9F\x93\x85 \xE2\x80\x93",      // é ’ 📅 –
        "lone continuation \x80 here",                                 // a stray byte
        "overlong \xC0\xAF and \xE0\x80\xAF",                          // overlong slashes
        "surrogate \xED\xA0\x80 half",                                 // an encoded surrogate
        "past the last code point \xF4\x90\x80\x80",
        "cut short \xE2\x80 then text",                                // a sequence broken off
        "ends cut short \xF0\x9F\x93",
        "\xFF\xFE",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(written(text), Json::dump(Json::Value(text))) << testing::PrintToString(text);
}

// Moments as Json::number writes them: whole seconds as integers, others in the
// fixed-point or exponent form of the tree writer.
TEST(JsonWriter, MomentsAsTheTreeWriterWritesThem)
{
    const double cases[] = {0,       -0.0,         90,          90.25,        -0.5,     794044800.125,
                            1e-3,    1e-4,         1.5e-5,      123456.789,   -2.75e10, 1e11,
                            1.25e15, 9.5e15,       1e16,        1.0e300,      5e-324,   0.1 + 0.2};
    for (const double seconds : cases) {
        const Moment m = Moment::sinceReference(seconds);
        EXPECT_EQ(written(m), Json::dump(Json::number(m))) << seconds;
    }
    EXPECT_EQ(written(Moment::sinceReference(std::nan(""))), "null");
}

// Any moment with a fraction reads back as the same number.
TEST(JsonWriter, FractionalMomentsReadBackExactly)
{
    std::mt19937_64 random(20260302);
    std::uniform_real_distribution<double> seconds(-Moment::maximumMagnitude, Moment::maximumMagnitude);
    for (int i = 0; i < 20000; ++i) {
        const double s = seconds(random);
        const std::string text = written(Moment::sinceReference(s));
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), s) << text;
    }
}

// Objects and arrays nest with their commas in place; absent members are left out.
TEST(JsonWriter, NestedStructure)
{
    Json::Writer out;
    out.beginObject();
    out.key("events");
    out.beginArray();
    for (int i = 0; i < 2; ++i) {
        out.beginObject();
        out.key("id");
        out.string('e' + std::to_string(i));
        out.member("url", i == 0 ? std::optional<std::string>("https://x/y") : std::nullopt);
        out.member("start", std::optional<Moment>(Moment::sinceReference(i + 0.5)));
        out.endObject();
    }
    out.endArray();
    out.key("empty");
    out.beginArray();
    out.endArray();
    out.key("connected");
    out.boolean(true);
    out.member("fetchedAt", std::optional<Moment>());
    out.endObject();
    EXPECT_EQ(out.take(), R"({"events":[{"id":"e0","url":"https://x/y","start":0.5},{"id":"e1","start":1.5}],)"
                          R"("empty":[],"connected":true})");
}

} // namespace
