#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one HTTP request of Google's redirect back to the application during a browser
// sign-in: how it is read off a loopback connection, what it means, and the page that
// answers it.
namespace OAuthCallback {

// The path of the redirect address "http://127.0.0.1:<port>/oauth2callback".
inline constexpr std::string_view path = "/oauth2callback";
// The most a connection may send; one byte more and it is dropped without an answer.
inline constexpr std::size_t maximumRequest = 16384;

// What a request means for the pending sign-in.
struct Result {
    enum class Kind {
        code,    // Google sends the authorization code: the sign-in goes on
        denied,  // Google reports that the user did not allow access
        invalid, // anything else: answered "400 Bad Request", the sign-in keeps waiting
    };
    Kind kind = Kind::invalid;
    std::string code; // the authorization code, for `code` only

    bool operator==(const Result&) const = default;
};

// Whether the bytes received so far hold a whole request head: UTF-8 text with an empty
// line (CR LF CR LF).
bool isComplete(std::string_view received);

// Reads a request: a GET of the redirect path, HTTP/1.x, whose query holds exactly one
// "state" equal to `expectedState` and either exactly one non-empty "code" and no
// "error" (`code`), or exactly one "error" and no "code" (`denied`). Names and values are
// percent-decoded, "+" stays "+". Every comparison is exact. Anything else is `invalid`.
Result parse(std::string_view request, std::string_view expectedState);

// The whole HTTP answer to `result`: "200 OK" for `code` and `denied`, "400 Bad Request"
// otherwise, with a small fixed HTML page that repeats nothing of the request.
std::string reply(const Result& result);

} // namespace OAuthCallback
