#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Moment.h"

// Strict JSON access for the system's file formats. A required key that is missing or
// null, or any value of the wrong JSON type, fails the whole document with a
// `Json::DecodingError`; an optional key that is missing or null reads as absent.
//
// Numbers: a moment accepts any JSON number within the stored range; an integer accepts a
// JSON integer, or a number written with a fraction that is exactly whole (2.0 reads as 2,
// 2.5 fails), within the 64-bit range; text and flags accept only strings and booleans.
namespace Json {

using Value = nlohmann::json;

class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole UTF-8 document; fails on malformed JSON or trailing data.
Value parse(std::string_view bytes);
// Compact text with no indentation or line breaks.
std::string dump(const Value& value);

const Value& object(const Value& value, std::string_view what);
const Value& array(const Value& value, std::string_view what);

// The member `key` of `object`; fails when it is missing or null.
const Value& required(const Value& object, std::string_view key);
// The member `key` of `object`, or nullptr when it is missing or null.
const Value* optional(const Value& object, std::string_view key);

std::string string(const Value& value, std::string_view what);
bool boolean(const Value& value, std::string_view what);
std::int64_t integer(const Value& value, std::string_view what);
Moment moment(const Value& value, std::string_view what);
// A text that forms a URL reference: not empty, no white space or control characters,
// and a well-formed scheme when it has one.
std::string url(const Value& value, std::string_view what);

std::string requiredString(const Value& object, std::string_view key);
bool requiredBool(const Value& object, std::string_view key);
std::int64_t requiredInteger(const Value& object, std::string_view key);
Moment requiredMoment(const Value& object, std::string_view key);

std::optional<std::string> optionalString(const Value& object, std::string_view key);
std::optional<Moment> optionalMoment(const Value& object, std::string_view key);
std::optional<std::string> optionalURL(const Value& object, std::string_view key);

// A moment as a JSON number: whole seconds as an integer, others in the shortest form
// that reads back to the same value.
Value number(Moment m);

// Sets `key` only when `value` is present: absent fields are left out, never null.
template <typename T>
void setIfPresent(Value& object, const char* key, const std::optional<T>& value)
{
    if (value)
        object[key] = *value;
}

} // namespace Json
