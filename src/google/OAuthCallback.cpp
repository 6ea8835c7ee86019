/*
 * Reads Google's redirect off a loopback connection and answers it. isComplete looks only for the
 * blank line that ends the head and for valid UTF-8. parse keeps the request line and splits it
 * into method, target and version. URLComponents parses the target behind a fixed loopback base,
 * and verdict applies the state, code and error rules to the decoded query items. reply picks its
 * status and message from the result's kind alone.
 */
#include "OAuthCallback.h"

#include <optional>
#include <vector>

#include "URLComponents.h"
#include "UTF8.h"

namespace {

using Result = OAuthCallback::Result;
using QueryItem = URLComponents::QueryItem;

// The pieces of `line` between spaces, empty pieces dropped.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    while (!line.empty()) {
        const auto space = line.find(' ');
        // A space at the very start of what is left marks an empty piece, which is skipped: "GET
        // /x" gives "GET" and "/x".
        if (space != 0)
            out.push_back(line.substr(0, space));
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
    }
    return out;
}

// The pointers point into `items` and stay valid only while it lives.
std::vector<const QueryItem*> named(const std::vector<QueryItem>& items, std::string_view name)
{
    std::vector<const QueryItem*> out;
    for (const auto& item : items) {
        if (item.name == name)
            out.push_back(&item);
    }
    return out;
}

// The query items of the request line's target when it asks for the redirect path.
std::optional<std::vector<QueryItem>> redirectQuery(std::string_view requestLine)
{
    const auto pieces = words(requestLine);
    if (pieces.size() != 3 || pieces[0] != "GET" || !pieces[2].starts_with("HTTP/1."))
        return std::nullopt;
    const auto url = URLComponents::parse("http://127.0.0.1" + std::string(pieces[1]));
    // The path is compared after percent-decoding, so "/oauth2%63allback" matches as well; a path
    // that decodes to invalid UTF-8 never matches.
    if (!url || url->path() != OAuthCallback::path)
        return std::nullopt;
    return url->queryItems();
}

Result verdict(const std::vector<QueryItem>& items, std::string_view expectedState)
{
    const auto states = named(items, "state");
    if (states.size() != 1 || states[0]->value != expectedState)
        return {};
    const auto codes = named(items, "code");
    const auto errors = named(items, "error");
    // A "code" with no "=", or with an empty value, does not count.
    if (codes.size() == 1 && codes[0]->value && !codes[0]->value->empty() && errors.empty())
        return {Result::Kind::code, *codes[0]->value};
    if (errors.size() == 1 && codes.empty())
        return {Result::Kind::denied, {}};
    // Every other mix, such as two codes or a code beside an error, is invalid.
    return {};
}

} // namespace

bool OAuthCallback::isComplete(std::string_view received)
{
    // All of what came is checked, so one byte that is not UTF-8 keeps the request incomplete
    // however much follows.
    return received.find("\r\n\r\n") != std::string_view::npos && UTF8::isValid(received);
}

OAuthCallback::Result OAuthCallback::parse(std::string_view request, std::string_view expectedState)
{
    const auto items = redirectQuery(request.substr(0, request.find("\r\n")));
    return items ? verdict(*items, expectedState) : Result{};
}

std::string OAuthCallback::reply(const Result& result)
{
    const bool received = result.kind == Result::Kind::code;
    const std::string message = received ? "Google sign-in received. You can return to Velotide."
                                         : "Sign-in was not completed. Return to Velotide to try again.";
    const std::string body = "<!doctype html><meta charset=utf-8><title>Velotide</title><p>" + message + "</p>";
    const std::string status = result.kind == Result::Kind::invalid ? "400 Bad Request" : "200 OK";
    return "HTTP/1.1 " + status + "\r\n"
        + "Content-Type: text/html; charset=utf-8\r\n"
        + "Cache-Control: no-store\r\n"
        + "Connection: close\r\n"
        + "Content-Length: " + std::to_string(body.size()) + "\r\n"
        + "\r\n" + body;
}
