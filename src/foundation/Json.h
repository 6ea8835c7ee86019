#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "Moment.h"

// Strict JSON access for the system's file formats. A required key that is missing or
// null, or any value of the wrong JSON type, fails the whole document with a
// `Json::DecodingError`; an optional key that is missing or null reads as absent.
//
// Numbers: a moment accepts any JSON number within the stored range; an integer accepts a
// JSON integer, or a number written with a fraction that is exactly whole (2.0 reads as 2,
// 2.5 fails), within the 64-bit range; text and flags accept only strings and booleans.
namespace Json {

// Values being written: compact text, the shortest form of each number.
using Value = nlohmann::json;
// Values being read: a view into a parsed document, valid while its Document lives.
using Element = simdjson::dom::element;
using Object = simdjson::dom::object;

class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole parsed UTF-8 document. Both shared files are read on every widget request,
// so reading uses a parser that is much faster than the writer's. A parser keeps its
// buffers for the next document: a document borrows one of its thread's idle parsers
// and hands it back when it ends, so reading a file again allocates nothing of the
// parser's (and documents may nest).
class Document {
public:
    // Fails with a DecodingError on malformed JSON, invalid UTF-8 or trailing data.
    explicit Document(std::string_view bytes);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Element root() const { return root_; }

private:
    std::unique_ptr<simdjson::dom::parser> parser_;
    Element root_;
};

// Compact text with no indentation or line breaks.
std::string dump(const Value& value);

Object object(Element value, std::string_view what);
simdjson::dom::array array(Element value, std::string_view what);

// The member `key` of `object`; fails when it is missing or null.
Element required(Object object, std::string_view key);
// The member `key` of `object`, or nothing when it is missing or null.
std::optional<Element> optional(Object object, std::string_view key);

std::string string(Element value, std::string_view what);
bool boolean(Element value, std::string_view what);
std::int64_t integer(Element value, std::string_view what);
Moment moment(Element value, std::string_view what);
// A text that forms a URL reference: not empty, no white space or control characters,
// and a well-formed scheme when it has one.
std::string url(Element value, std::string_view what);
// Whether `text` forms a URL reference as `url` requires it; producers of saved links
// check with it so that what they save reads back.
bool formsURL(std::string_view text);

std::string requiredString(Object object, std::string_view key);
bool requiredBool(Object object, std::string_view key);
std::int64_t requiredInteger(Object object, std::string_view key);
Moment requiredMoment(Object object, std::string_view key);

std::optional<std::string> optionalString(Object object, std::string_view key);
std::optional<Moment> optionalMoment(Object object, std::string_view key);
std::optional<std::string> optionalURL(Object object, std::string_view key);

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
