#include "Alignment.h"

namespace viewkit {

namespace {
double offsetFor(int position, double outer, double inner)
{
    // position: 0 start, 1 centre, 2 end
    return (outer - inner) * position / 2.0;
}
} // namespace

double alignedOffset(HorizontalAlignment alignment, double outer, double inner)
{
    return offsetFor(static_cast<int>(alignment), outer, inner);
}

double alignedOffset(VerticalAlignment alignment, double outer, double inner)
{
    return offsetFor(static_cast<int>(alignment), outer, inner);
}

} // namespace viewkit
