/*
 * Checks OAuthCallback's two static helpers. reply must build a whole HTTP response whose
 * Content-Length matches its page. isComplete must accept a request only once its CRLF empty line
 * has arrived, and not while it holds a byte that starts a UTF-8 character without finishing it.
 */
#include <gtest/gtest.h>

#include "OAuthCallback.h"

namespace {

using Kind = OAuthCallback::Result::Kind;

TEST(OAuthCallback, AnswersAreWholeHTTPMessagesWithTheirPagesLength)
{
    const std::string page = "<!doctype html><meta charset=utf-8><title>Velotide</title><p>";
    // The length is passed as literal text, so each case also pins that header to the page's byte
    // count.
    const auto answer = [&](const std::string& status, const std::string& length, const std::string& message) {
        return "HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
               "Connection: close\r\nContent-Length: " + length + "\r\n\r\n" + page + message + "</p>";
    };
    // The code holds markup characters, and the expected page leaves it out entirely, so reply
    // must not echo it.
    EXPECT_EQ(OAuthCallback::reply({Kind::code, "4/0A<script>"}),
              answer("200 OK", "117", "Google sign-in received. You can return to Velotide."))
        << "the code is not repeated";
    EXPECT_EQ(OAuthCallback::reply({Kind::denied, {}}),
              answer("200 OK", "124", "Sign-in was not completed. Return to Velotide to try again."));
    EXPECT_EQ(OAuthCallback::reply({Kind::invalid, {}}),
              answer("400 Bad Request", "124", "Sign-in was not completed. Return to Velotide to try again."));
}

TEST(OAuthCallback, ARequestIsCompleteAtItsEmptyLineInUTF8)
{
    EXPECT_TRUE(OAuthCallback::isComplete("GET / HTTP/1.1\r\n\r\n"));
    EXPECT_TRUE(OAuthCallback::isComplete("GET /\xC3\xA9 HTTP/1.1\r\nHost: x\r\n\r\nbody"));
    EXPECT_FALSE(OAuthCallback::isComplete("GET / HTTP/1.1\r\nHost: x\r\n"));
    // Bare LF line ends do not count as the empty line.
    EXPECT_FALSE(OAuthCallback::isComplete("GET / HTTP/1.1\n\n"));
    EXPECT_FALSE(OAuthCallback::isComplete("GET /\xC3 HTTP/1.1\r\n\r\n")) << "a character cut short may still be completed";
}

} // namespace
