#pragma once

#include "Color.h"

namespace viewkit {

class Environment;

// What shapes are filled with and text is drawn in: the hierarchical primary or secondary
// style, which follow the colour scheme, or a fixed colour; each with an opacity.
class Style {
public:
    enum class Kind { primary, secondary, color };

    static constexpr Style primary() { return Style(Kind::primary, Color::black(), 1); }
    static constexpr Style secondary() { return Style(Kind::secondary, Color::black(), 1); }
    constexpr Style(Color color) : kind_(Kind::color), color_(color), opacity_(1) {}

    // This style with its opacity multiplied by `factor`.
    constexpr Style opacity(double factor) const { return Style(kind_, color_, opacity_ * factor); }

    // The colour the style stands for in `environment` (colour scheme and the opacity of
    // the enclosing views included).
    Color resolve(const Environment& environment) const;

    constexpr Kind kind() const { return kind_; }
    constexpr bool operator==(const Style&) const = default;

private:
    constexpr Style(Kind kind, Color color, double opacity) : kind_(kind), color_(color), opacity_(opacity) {}

    Kind kind_;
    Color color_;
    double opacity_;
};

} // namespace viewkit
