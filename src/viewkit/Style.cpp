#include "Style.h"

#include "Environment.h"

namespace viewkit {

Color Style::resolve(const Environment& environment) const
{
    const bool dark = environment.colorScheme == ColorScheme::dark;
    Color base = color_;
    switch (kind_) {
    case Kind::primary:
        base = dark ? Color::white() : Color::black();
        break;
    case Kind::secondary:
        // The platform's secondary label: the primary ink at about half strength.
        base = dark ? Color::gray(1, 0.55) : Color::gray(0, 0.5);
        break;
    case Kind::color:
        break;
    }
    return base.opacityScaled(opacity_ * environment.opacity);
}

} // namespace viewkit
