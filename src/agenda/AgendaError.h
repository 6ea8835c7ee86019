#pragma once

#include <exception>
#include <string>

// The one error type of the system: a final, user-visible English message. Its
// description is exactly that text.
class AgendaError : public std::exception {
public:
    static AgendaError message(std::string text) { return AgendaError(std::move(text)); }

    const std::string& text() const { return text_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    explicit AgendaError(std::string text) : text_(std::move(text)) {}
    std::string text_;
};
