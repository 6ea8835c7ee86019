#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Moment.h"

namespace Json {

// Writes JSON text straight into one string, in the form `Json::dump` gives a tree of the
// same values: compact, keys in the order written, strings in UTF-8 with only the quote,
// the backslash and control characters escaped (an invalid UTF-8 sequence becomes
// U+FFFD), whole moments as integers and others in the shortest form that reads back to
// the same value. For large documents that are written once, such as the agenda file,
// without building a tree first.
//
// The caller keeps the structure well formed: a key before each member of an object, and
// every object and array ended.
class Writer {
public:
    // Room for about `bytes` of text, so that the string grows once.
    explicit Writer(std::size_t bytes = 0);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next member of the current object.
    void key(std::string_view name);

    void string(std::string_view text);
    void boolean(bool flag);
    // A moment as `Json::number` writes it (a moment that is no finite number as null).
    void number(Moment moment);

    // Members left out when absent, never written as null.
    void member(std::string_view name, const std::optional<std::string>& text);
    void member(std::string_view name, const std::optional<Moment>& moment);

    // The text written so far; the writer is empty afterwards.
    std::string take();

private:
    // The comma before a value or key that is not its container's first.
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string out_;
    // For each open container: whether it holds an element already.
    std::vector<bool> filled_;
    bool afterKey_ = false;
};

} // namespace Json
