#include "TimelineGrid.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "GeometryReader.h"
#include "Memoized.h"
#include "Shape.h"
#include "Stack.h"
#include "Text.h"
#include "TimelineDayEvents.h"
#include "TimelineLayout.h"
#include "WidgetOptionsKey.h"

using namespace viewkit;

TimelineGrid::Geometry::Geometry(double width, double height, std::size_t dayCount)
    : plotWidth(std::max(width - gutter, 1.0)),
      plotHeight(std::max(height - 5, 1.0)),
      columnWidth(plotWidth / static_cast<double>(std::max<std::size_t>(dayCount, 1)))
{
}

double TimelineGrid::Geometry::columnX(std::size_t index) const
{
    return gutter + static_cast<double>(index) * columnWidth;
}

std::vector<std::vector<TimelinePlacement>> TimelineGrid::dayPlacements() const&
{
    const Calendar calendar = snapshot->calendar();
    std::vector<std::vector<TimelinePlacement>> result;
    result.reserve(days.size());
    for (const Moment& day : days)
        result.push_back(TimelineLayout::placements(snapshot->dayEventsInPlace(day), day, calendar));
    return result;
}

TimelineTimeScale TimelineGrid::scale(HourRange range, const std::vector<std::vector<TimelinePlacement>>& dayPlacements,
                                      bool collapseFreeTime)
{
    // Only collapsing free time reads where events lie.
    if (!collapseFreeTime)
        return TimelineTimeScale(range, {}, false);
    std::vector<TimelinePlacement> all;
    for (const auto& placements : dayPlacements)
        all.insert(all.end(), placements.begin(), placements.end());
    return TimelineTimeScale(range, all, collapseFreeTime);
}

TimelineTimeScale TimelineGrid::scale(bool collapseFreeTime) const
{
    return scale(range, dayPlacements(), collapseFreeTime);
}

std::int64_t TimelineGrid::hourStep(double plotHeight, HourRange range)
{
    const double hourHeight = plotHeight / static_cast<double>(range.upper - range.lower);
    return hourHeight < 17 ? 3 : 2;
}

std::vector<std::int64_t> TimelineGrid::labelledHours(HourRange range, std::int64_t step, const TimelineTimeScale& scale)
{
    std::vector<std::int64_t> hours;
    for (std::int64_t hour = range.lower; hour <= range.upper; hour += step) {
        const double minute = static_cast<double>(hour) * 60;
        const bool hidden = std::any_of(scale.segments.begin(), scale.segments.end(), [minute](const auto& segment) {
            return segment.collapsed && segment.start < minute && minute < segment.end;
        });
        if (!hidden)
            hours.push_back(hour);
    }
    return hours;
}

std::string TimelineGrid::hourLabel(std::int64_t hour)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(hour));
    return text;
}

std::optional<double> TimelineGrid::nowMinute(Moment day) const
{
    const Calendar calendar = snapshot->calendar();
    if (!calendar.isSameDay(day, date))
        return std::nullopt;
    const double minute = TimelineLayout::minute(date, day, calendar);
    if (minute < static_cast<double>(range.lower) * 60 || minute > static_cast<double>(range.upper) * 60)
        return std::nullopt;
    return minute;
}

namespace {

// A filled rectangle of `width` × `height` with its top-left corner at (x, y).
View bar(const Style& style, double width, double height, double x, double y)
{
    return Rectangle().fill(style).frame(width, height).offset(x, y);
}

// A secondary gutter text, right-aligned in the 22 points left of the plot.
View gutterText(const std::string& text, const Font& font, double y)
{
    return Text(text)
        .font(font)
        .foregroundStyle(Style::secondary())
        .frame(FixedFrame{.width = 22, .alignment = Alignment::trailing()})
        .offset(0, y);
}

} // namespace

View TimelineGrid::layout(Size size, const Environment& environment) const
{
    const WidgetOptions options = widgetOptions(environment);
    const Geometry g(size.width, size.height, days.size());
    // Each day's events are placed once, for the time scale and for the day's column.
    std::vector<std::vector<TimelinePlacement>> placed = dayPlacements();
    const TimelineTimeScale timeScale = scale(range, placed, options.collapseFreeTime);
    const auto y = [&](double minute) { return timeScale.position(minute) * g.plotHeight; };
    std::vector<View> layers;

    for (const auto& segment : timeScale.segments) {
        if (!segment.collapsed)
            continue;
        const double top = y(segment.start);
        const double bandHeight = y(segment.end) - top;
        layers.push_back(bar(Style::primary().opacity(0.035), g.plotWidth, bandHeight, Geometry::gutter, top));
        layers.push_back(gutterText("\u00B7\u00B7\u00B7", Font::system(8, Font::Weight::bold), top + bandHeight / 2 - 4));
    }

    const Font labelFont = Font::system(7, Font::Weight::medium).monospacedDigit();
    for (const std::int64_t hour : labelledHours(range, hourStep(g.plotHeight, range), timeScale)) {
        const double lineY = y(static_cast<double>(hour) * 60);
        layers.push_back(gutterText(hourLabel(hour), labelFont, std::max(lineY - 4, 0.0)));
        layers.push_back(bar(Style::primary().opacity(0.07), g.plotWidth, 0.5, Geometry::gutter, lineY));
    }

    for (std::size_t i = 0; i < days.size(); ++i) {
        const double x = g.columnX(i);
        layers.push_back(bar(Style::primary().opacity(0.055), 0.5, g.plotHeight, x, 0));
        TimelineDayEvents column{snapshot, days[i], date, timeScale, g.columnWidth, g.plotHeight, week,
                                 std::move(placed[i])};
        std::string key = memo ? column.memoKey(options) : std::string();
        layers.push_back(memoized(View(std::move(column)), memo, std::move(key))
                             .frame(g.columnWidth, g.plotHeight)
                             .offset(x, 0));
        if (const auto now = nowMinute(days[i])) {
            const Style red(Color::systemRed());
            layers.push_back(bar(red, g.columnWidth, 1, x, y(*now)));
            layers.push_back(Circle().fill(red).frame(4, 4).offset(x - 2, y(*now) - 1.5));
        }
    }
    return ZStack(Alignment::topLeading(), std::move(layers));
}

View TimelineGrid::body(const Environment& environment) const
{
    // The reader holds one copy of the grid, which shares the agenda with its columns.
    return GeometryReader([self = *this, environment](Size size) { return self.layout(size, environment); })
        .accessibilityElement(AccessibilityChildren::contain)
        .accessibilityLabel(week ? "Full week calendar timeline" : "Full day calendar timeline");
}
