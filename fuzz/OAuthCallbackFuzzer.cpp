// Feeds arbitrary bytes to the loopback sign-in's request parser, as any program on the
// machine could send them. Besides the sanitizers' checks, it holds the parser to what the
// listener relies on: the verdict depends on the request line alone, a code is never
// empty, and every answer is a whole HTTP message whose length header is right and
// which repeats nothing of the request.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "OAuthCallback.h"

namespace {

// The state the inputs are checked against; the seed requests carry it.
constexpr std::string_view expectedState = "Zq1w-Xe_9rT5yU3iO7pA2sD4fG6hJ8kL0zX1cV3bN5m";

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkReply(const OAuthCallback::Result& result)
{
    const std::string reply = OAuthCallback::reply(result);
    const auto headEnd = reply.find("\r\n\r\n");
    check(headEnd != std::string::npos);
    const auto body = reply.substr(headEnd + 4);
    check(reply.find("Content-Length: " + std::to_string(body.size()) + "\r\n") != std::string::npos);
    // The page repeats nothing of the request.
    check(reply == OAuthCallback::reply({result.kind, {}}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view request(reinterpret_cast<const char*>(data), size);
    const auto result = OAuthCallback::parse(request, expectedState);
    if (result.kind == OAuthCallback::Result::Kind::code)
        check(!result.code.empty());
    if (result.kind != OAuthCallback::Result::Kind::code)
        check(result.code.empty());

    const auto lineEnd = request.find("\r\n");
    if (lineEnd != std::string_view::npos)
        check(OAuthCallback::parse(request.substr(0, lineEnd), expectedState) == result);

    (void)OAuthCallback::isComplete(request);
    checkReply(result);
    return 0;
}
