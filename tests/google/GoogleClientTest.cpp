/*
 * Checks that a client file is accepted only when its "installed" object holds a client id ending
 * in the exact lower-case Google suffix, and how each kind of failure comes out. failureOf turns
 * every outcome of GoogleClient::read into one string: the AgendaError text, a fixed marker for
 * any Json::DecodingError, or "read" on success. The case table can then hold expected results as
 * plain strings. The readFile test then shows that a missing, unreadable, oversized or refused
 * file gives nullopt and not an exception.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AgendaError.h"
#include "GoogleClient.h"
#include "Json.h"
#include "TestSupport.h"

namespace {

// The AgendaError text expected for input that decodes but is not an acceptable desktop client.
// That includes input that is too large, so it never reaches decoding.
const std::string refusal = "Choose Google’s downloaded Desktop app client JSON.";

// A decoding error returns its marker rather than its message, so the cases do not depend on the
// decoder's wording.
std::string failureOf(const std::string& bytes)
{
    try {
        GoogleClient::read(bytes);
    } catch (const AgendaError& e) {
        return e.text();
    } catch (const Json::DecodingError&) {
        return "decoding error";
    }
    return "read";
}

TEST(GoogleClient, ReadsTheInstalledClientOfAClientFile)
{
    const auto client = GoogleClient::read(R"({"installed": {"client_id": "123-abc.apps.googleusercontent.com",
        "project_id": "p", "auth_uri": "https://accounts.google.com/o/oauth2/auth", "client_secret": "GOCSPX-s",
        "redirect_uris": ["http://localhost"]}})");
    EXPECT_EQ(client, (GoogleClient{"123-abc.apps.googleusercontent.com", "GOCSPX-s"}));
    // Unknown top-level keys such as "web" beside "installed" are ignored, and a missing
    // client_secret reads as nullopt.
    EXPECT_EQ(GoogleClient::read(R"({"installed": {"client_id": "1.apps.googleusercontent.com"}, "web": 3})"),
              (GoogleClient{"1.apps.googleusercontent.com", std::nullopt}));
}

TEST(GoogleClient, RefusesEverythingElse)
{
    // Refused and malformed input give different results. Well-formed JSON with the wrong client,
    // a null "installed" or a size over the limit gives the refusal text. No JSON, a missing
    // client id or a wrongly typed value gives a decoding error.
    struct Case {
        const char* why;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"only a web client", R"({"web": {"client_id": "1.apps.googleusercontent.com"}})", refusal},
        {"installed is null", R"({"installed": null})", refusal},
        {"a foreign client id", R"({"installed": {"client_id": "1.example.com"}})", refusal},
        {"the suffix in capitals", R"({"installed": {"client_id": "1.APPS.GOOGLEUSERCONTENT.COM"}})", refusal},
        {"the suffix not at the end", R"({"installed": {"client_id": "1.apps.googleusercontent.com.evil"}})", refusal},
        {"far too large", R"({"installed": {"client_id": "1.apps.googleusercontent.com"}, "x": ")"
                              + std::string(70000, 'x') + "\"}",
         refusal},
        {"an empty file", "", "decoding error"},
        {"installed without a client id", R"({"installed": {"client_secret": "s"}})", "decoding error"},
        {"a secret that is a number", R"({"installed": {"client_id": "1.apps.googleusercontent.com", "client_secret": 5}})",
         "decoding error"},
        {"installed is a list", R"({"installed": []})", "decoding error"},
        {"a top level that is a list", R"([{"installed": {}}])", "decoding error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf(c.bytes), c.expected) << c.why;
}

TEST(GoogleClient, ReadsAFileAndCountsEveryProblemAsNoClient)
{
    testing_support::TempDir dir;
    // The temporary ofstream is flushed and closed at the end of its statement, so the file is
    // complete before readFile opens it.
    const auto write = [&](const char* name, const std::string& bytes) {
        const auto path = dir.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    EXPECT_EQ(GoogleClient::readFile(write("good.json", R"({"installed": {"client_id": "9.apps.googleusercontent.com"}})")),
              (GoogleClient{"9.apps.googleusercontent.com", std::nullopt}));
    EXPECT_EQ(GoogleClient::readFile(dir.path() / "missing.json"), std::nullopt);
    // Passing the folder itself shows that a path that cannot be read as a file also counts as no
    // client.
    EXPECT_EQ(GoogleClient::readFile(dir.path()), std::nullopt) << "a folder";
    EXPECT_EQ(GoogleClient::readFile(write("web.json", R"({"web": {}})")), std::nullopt);
    EXPECT_EQ(GoogleClient::readFile(write("broken.json", "{")), std::nullopt);
    // Padding with exactly maximumFileSize spaces makes the file exceed the limit whatever the
    // JSON's own length. The client inside is otherwise valid, so only the size can refuse it.
    const std::string padded = R"({"installed": {"client_id": "9.apps.googleusercontent.com"}})"
        + std::string(GoogleClient::maximumFileSize, ' ');
    EXPECT_EQ(GoogleClient::readFile(write("large.json", padded)), std::nullopt);
    EXPECT_EQ(GoogleClient::builtIn(), std::nullopt) << "no client ships with the tests";
}

} // namespace
