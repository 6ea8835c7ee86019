#include "Json.h"

#include <cctype>
#include <cmath>
#include <vector>

using simdjson::dom::element_type;

namespace {

std::string_view typeName(Json::Element value)
{
    switch (value.type()) {
    case element_type::ARRAY: return "an array";
    case element_type::OBJECT: return "an object";
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE: return "a number";
    case element_type::STRING: return "text";
    case element_type::BOOL: return "a flag";
    case element_type::NULL_VALUE: return "null";
    }
    return "a value";
}

[[noreturn]] void fail(std::string_view what, std::string_view expected, Json::Element found)
{
    throw Json::DecodingError("Expected " + std::string(expected) + " for “" + std::string(what) + "” but found "
                              + std::string(typeName(found)) + ".");
}

bool isNumber(Json::Element value)
{
    const auto t = value.type();
    return t == element_type::INT64 || t == element_type::UINT64 || t == element_type::DOUBLE;
}

bool isSchemeCharacter(char c, bool first)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) || (!first && (std::isdigit(u) || c == '+' || c == '-' || c == '.'));
}

} // namespace

namespace {

// The parsers of this thread that no document holds. A parser grows its buffers to the
// largest document it has read and keeps them.
// Idle parsers kept per thread: documents here nest no deeper.
constexpr std::size_t mostIdleParsers = 4;

std::vector<std::unique_ptr<simdjson::dom::parser>>& idleParsers()
{
    // Room for all of them from the start, so that handing one back never allocates.
    thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> parsers = [] {
        std::vector<std::unique_ptr<simdjson::dom::parser>> empty;
        empty.reserve(mostIdleParsers);
        return empty;
    }();
    return parsers;
}

std::unique_ptr<simdjson::dom::parser> borrowParser()
{
    auto& idle = idleParsers();
    if (idle.empty())
        return std::make_unique<simdjson::dom::parser>();
    auto parser = std::move(idle.back());
    idle.pop_back();
    return parser;
}

void handBack(std::unique_ptr<simdjson::dom::parser> parser)
{
    auto& idle = idleParsers();
    if (idle.size() < mostIdleParsers)
        idle.push_back(std::move(parser));
}

} // namespace

Json::Document::Document(std::string_view bytes) : parser_(borrowParser())
{
    if (auto error = parser_->parse(bytes.data(), bytes.size()).get(root_)) {
        handBack(std::move(parser_));
        throw DecodingError(std::string("The data isn’t valid JSON: ") + simdjson::error_message(error));
    }
}

Json::Document::~Document()
{
    handBack(std::move(parser_));
}

std::string Json::dump(const Value& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Json::Object Json::object(Element value, std::string_view what)
{
    Object o;
    if (value.get(o))
        fail(what, "an object", value);
    return o;
}

simdjson::dom::array Json::array(Element value, std::string_view what)
{
    simdjson::dom::array a;
    if (value.get(a))
        fail(what, "an array", value);
    return a;
}

std::optional<Json::Element> Json::optional(Object object, std::string_view key)
{
    Element member;
    if (object.at_key(key).get(member) || member.is_null())
        return std::nullopt;
    return member;
}

Json::Element Json::required(Object object, std::string_view key)
{
    if (auto value = optional(object, key))
        return *value;
    throw DecodingError("The key “" + std::string(key) + "” is missing.");
}

std::string Json::string(Element value, std::string_view what)
{
    std::string_view text;
    if (value.get(text))
        fail(what, "text", value);
    return std::string(text);
}

bool Json::boolean(Element value, std::string_view what)
{
    bool flag = false;
    if (value.get(flag))
        fail(what, "a flag", value);
    return flag;
}

std::int64_t Json::integer(Element value, std::string_view what)
{
    switch (value.type()) {
    case element_type::INT64:
        return value.get_int64().value_unsafe();
    case element_type::UINT64:
        throw DecodingError("The number for “" + std::string(what) + "” is too large.");
    case element_type::DOUBLE: {
        const double d = value.get_double().value_unsafe();
        // 2^63 is the first double beyond the 64-bit range.
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<std::int64_t>(d);
        throw DecodingError("The number for “" + std::string(what) + "” is not a whole number in range.");
    }
    default:
        fail(what, "an integer", value);
    }
}

Moment Json::moment(Element value, std::string_view what)
{
    if (!isNumber(value))
        fail(what, "a number of seconds", value);
    const double seconds = value.get_double().value_unsafe();
    if (!Moment::isRepresentable(seconds))
        throw DecodingError("The moment for “" + std::string(what) + "” is out of range.");
    return Moment::sinceReference(seconds);
}

std::string Json::url(Element value, std::string_view what)
{
    auto text = string(value, what);
    if (!formsURL(text))
        throw DecodingError("The text for “" + std::string(what) + "” is not a URL.");
    return text;
}

bool Json::formsURL(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    const auto colon = text.find(':');
    const auto delimiter = text.find_first_of("/?#");
    if (colon == std::string_view::npos || (delimiter != std::string_view::npos && delimiter < colon))
        return true; // a relative reference
    if (colon == 0)
        return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (!isSchemeCharacter(text[i], i == 0))
            return false;
    return true;
}

std::string Json::requiredString(Object object, std::string_view key) { return string(required(object, key), key); }
bool Json::requiredBool(Object object, std::string_view key) { return boolean(required(object, key), key); }
std::int64_t Json::requiredInteger(Object object, std::string_view key) { return integer(required(object, key), key); }
Moment Json::requiredMoment(Object object, std::string_view key) { return moment(required(object, key), key); }

std::optional<std::string> Json::optionalString(Object object, std::string_view key)
{
    if (const auto value = optional(object, key))
        return string(*value, key);
    return std::nullopt;
}

std::optional<Moment> Json::optionalMoment(Object object, std::string_view key)
{
    if (const auto value = optional(object, key))
        return moment(*value, key);
    return std::nullopt;
}

std::optional<std::string> Json::optionalURL(Object object, std::string_view key)
{
    if (const auto value = optional(object, key))
        return url(*value, key);
    return std::nullopt;
}

Json::Value Json::number(Moment m)
{
    const double s = m.secondsSinceReference();
    if (std::trunc(s) == s && std::fabs(s) < 9.0e15)
        return static_cast<std::int64_t>(s);
    return s;
}
