#pragma once

#include <string>

namespace viewkit {

// A font of the system face: a size in points, a weight, a design and whether digits
// take one common width.
struct Font {
    enum class Weight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };
    enum class Design { normal, rounded, monospaced };

    double size = 13;
    Weight weight = Weight::regular;
    Design design = Design::normal;
    bool monospacedDigits = false;

    static constexpr Font system(double size, Weight weight = Weight::regular, Design design = Design::normal)
    {
        return {size, weight, design, false};
    }
    // The text styles the widget views use (the desktop platform's sizes).
    static constexpr Font body() { return system(13); }
    static constexpr Font caption() { return system(10); }

    constexpr Font withWeight(Weight w) const { return {size, w, design, monospacedDigits}; }
    constexpr Font monospacedDigit() const { return {size, weight, design, true}; }
    constexpr bool operator==(const Font&) const = default;
};

// Stable names for weights and designs, as written in scenes ("semibold", "rounded").
std::string weightName(Font::Weight weight);
std::string designName(Font::Design design);

} // namespace viewkit
