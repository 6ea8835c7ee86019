#pragma once

#include <QString>

#include <optional>
#include <utility>

// The answer of the widget center: a value, or the text of what went wrong.
template <class T>
struct WidgetCenterResult {
    std::optional<T> value;
    QString error; // empty when there is a value

    static WidgetCenterResult success(T v) { return {std::move(v), {}}; }
    static WidgetCenterResult failure(QString text) { return {std::nullopt, std::move(text)}; }
    bool ok() const { return value.has_value(); }
};
