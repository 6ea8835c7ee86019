#include "Json.h"

#include <cctype>
#include <cmath>

namespace {

[[noreturn]] void fail(std::string_view what, std::string_view expected, const Json::Value& found)
{
    throw Json::DecodingError("Expected " + std::string(expected) + " for “" + std::string(what)
                              + "” but found " + std::string(found.type_name()) + ".");
}

bool isSchemeCharacter(char c, bool first)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) || (!first && (std::isdigit(u) || c == '+' || c == '-' || c == '.'));
}

bool formsURL(std::string_view text)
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

} // namespace

Json::Value Json::parse(std::string_view bytes)
{
    try {
        return Value::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& error) {
        throw DecodingError(std::string("The data isn’t valid JSON: ") + error.what());
    }
}

std::string Json::dump(const Value& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const Json::Value& Json::object(const Value& value, std::string_view what)
{
    if (!value.is_object())
        fail(what, "an object", value);
    return value;
}

const Json::Value& Json::array(const Value& value, std::string_view what)
{
    if (!value.is_array())
        fail(what, "an array", value);
    return value;
}

const Json::Value* Json::optional(const Value& object, std::string_view key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

const Json::Value& Json::required(const Value& object, std::string_view key)
{
    if (const auto* value = optional(object, key))
        return *value;
    throw DecodingError("The key “" + std::string(key) + "” is missing.");
}

std::string Json::string(const Value& value, std::string_view what)
{
    if (!value.is_string())
        fail(what, "text", value);
    return value.get<std::string>();
}

bool Json::boolean(const Value& value, std::string_view what)
{
    if (!value.is_boolean())
        fail(what, "a flag", value);
    return value.get<bool>();
}

std::int64_t Json::integer(const Value& value, std::string_view what)
{
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT64_MAX))
            return static_cast<std::int64_t>(u);
        throw DecodingError("The number for “" + std::string(what) + "” is too large.");
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 2^63 is the first double beyond the 64-bit range.
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<std::int64_t>(d);
        throw DecodingError("The number for “" + std::string(what) + "” is not a whole number in range.");
    }
    fail(what, "an integer", value);
}

Moment Json::moment(const Value& value, std::string_view what)
{
    if (!value.is_number())
        fail(what, "a number of seconds", value);
    const double seconds = value.get<double>();
    if (!Moment::isRepresentable(seconds))
        throw DecodingError("The moment for “" + std::string(what) + "” is out of range.");
    return Moment::sinceReference(seconds);
}

std::string Json::url(const Value& value, std::string_view what)
{
    auto text = string(value, what);
    if (!formsURL(text))
        throw DecodingError("The text for “" + std::string(what) + "” is not a URL.");
    return text;
}

std::string Json::requiredString(const Value& object, std::string_view key) { return string(required(object, key), key); }
bool Json::requiredBool(const Value& object, std::string_view key) { return boolean(required(object, key), key); }
std::int64_t Json::requiredInteger(const Value& object, std::string_view key) { return integer(required(object, key), key); }
Moment Json::requiredMoment(const Value& object, std::string_view key) { return moment(required(object, key), key); }

std::optional<std::string> Json::optionalString(const Value& object, std::string_view key)
{
    if (const auto* value = optional(object, key))
        return string(*value, key);
    return std::nullopt;
}

std::optional<Moment> Json::optionalMoment(const Value& object, std::string_view key)
{
    if (const auto* value = optional(object, key))
        return moment(*value, key);
    return std::nullopt;
}

std::optional<std::string> Json::optionalURL(const Value& object, std::string_view key)
{
    if (const auto* value = optional(object, key))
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
