#pragma once

#include "FixedTextMeasurer.h"
#include "Render.h"
#include "Shape.h"

#include <ostream>
#include <string>
#include <vector>

// Helpers that lay views out with the fixed text metrics (a character is 0.6 × the font
// size wide, a line 1.2 × the font size high) and find what they drew.
namespace probe {

using namespace viewkit;

inline const FixedTextMeasurer& metrics()
{
    static const FixedTextMeasurer measurer;
    return measurer;
}

inline Scene draw(const View& view, Size size, const Environment& environment = {})
{
    return render(view, size, metrics(), environment);
}

inline Size sizeOf(const View& view, const ProposedSize& proposal, const Environment& environment = {})
{
    return measure(view, proposal, metrics(), environment);
}

// A colour that marks one probe box; `n` tells boxes apart.
inline Color mark(int n)
{
    return Color::rgb(n / 100.0, 0.5, 0.25);
}

// A filled box of a fixed size, findable by its mark.
inline View box(int n, double width, double height)
{
    return Rectangle().fill(mark(n)).frame(width, height);
}

// The frame of the first shape filled with mark(n); a failed expectation when absent.
Rect frameOf(const Scene& scene, int n);
// The text runs of a scene, in drawing order.
std::vector<TextRun> textRuns(const Scene& scene);
std::vector<std::string> texts(const Scene& scene);

} // namespace probe

// Readable failure messages for geometry.
namespace viewkit {
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "Rect{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
inline void PrintTo(const Size& s, std::ostream* os)
{
    *os << "Size{" << s.width << ", " << s.height << "}";
}
inline void PrintTo(const Point& p, std::ostream* os)
{
    *os << "Point{" << p.x << ", " << p.y << "}";
}
} // namespace viewkit
