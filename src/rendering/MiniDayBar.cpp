#include "MiniDayBar.h"

#include <algorithm>

#include "CalendarHexColor.h"
#include "GeometryReader.h"
#include "Shape.h"
#include "Stack.h"
#include "TimelineLayout.h"

using namespace viewkit;

namespace {

constexpr double minutesPerDay = 1440;
constexpr double minimumBarLength = 2;
constexpr double minimumHeight = 14;

} // namespace

std::vector<MiniDayBar::Bar> MiniDayBar::bars(const std::vector<TimelinePlacement>& placements, Size size)
{
    std::vector<Bar> result;
    result.reserve(placements.size());
    for (const TimelinePlacement& p : placements) {
        const auto lanes = static_cast<double>(p.laneCount);
        const double width = std::max(size.width / lanes - 1, minimumBarLength);
        const double height = std::max((p.endMinute - p.startMinute) / minutesPerDay * size.height, minimumBarLength);
        const double x = size.width * static_cast<double>(p.lane) / lanes;
        const double y = p.startMinute / minutesPerDay * size.height;
        result.push_back({p.event->id, eventColor(*p.event), Rect{x, y, width, height}});
    }
    return result;
}

std::vector<MiniDayBar::Bar> MiniDayBar::bars(Size size) const
{
    return bars(TimelineLayout::placements(events, day, calendar), size);
}

View MiniDayBar::body() const
{
    return GeometryReader([self = *this](Size size) {
               // The bars are keyed by their events' ids; they are built as a plain list so
               // that an agenda holding one id twice still draws.
               std::vector<View> bars{RoundedRectangle(3).fill(Style::primary().opacity(0.04))};
               for (const Bar& bar : self.bars(size))
                   bars.push_back(RoundedRectangle(1.5)
                                      .fill(Style(bar.color))
                                      .frame(bar.frame.width, bar.frame.height)
                                      .offset(bar.frame.x, bar.frame.y));
               return ZStack(Alignment::topLeading(), std::move(bars)).clipShape(RoundedRectangle(3));
           })
        .frame(FlexibleFrame{.minHeight = minimumHeight});
}
