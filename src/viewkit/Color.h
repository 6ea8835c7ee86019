#pragma once

namespace viewkit {

// An sRGB colour: red, green and blue in 0...1 and an opacity in 0...1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    static constexpr Color rgb(double r, double g, double b, double a = 1) { return {r, g, b, a}; }
    // A grey of the given white level.
    static constexpr Color gray(double white, double a = 1) { return {white, white, white, a}; }
    static constexpr Color black() { return gray(0); }
    static constexpr Color white() { return gray(1); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // The platform's named accent colours (their light-appearance values).
    static constexpr Color systemBlue() { return {0.0, 122.0 / 255, 1.0, 1}; }
    static constexpr Color systemRed() { return {1.0, 59.0 / 255, 48.0 / 255, 1}; }

    // The same colour with its opacity multiplied by `factor`.
    constexpr Color opacityScaled(double factor) const { return {red, green, blue, opacity * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace viewkit
