/*
 * Draws the card from its fields as a view tree. body stacks the header, a content block and the
 * footer row, lets the card fill its space from the top-left and marks it privacy-sensitive. The
 * remaining events are read once in body and handed to both content and footerRow, so the rows
 * shown and the footer's overflow count come from the same list. content shows one of three
 * things: a connect prompt, an all-clear message or event rows.
 */
#include "AgendaCard.h"

#include <algorithm>

#include "AgendaLinks.h"
#include "CalendarHexColor.h"
#include "DateFormat.h"
#include "Group.h"
#include "Image.h"
#include "Link.h"
#include "ScreenColors.h"
#include "Shape.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"
#include "WebCalendar.h"

using namespace viewkit;

namespace {

// Every rounded text on the card goes through here: the system font in its rounded design.
Font rounded(double size, Font::Weight weight)
{
    return Font::system(size, weight, Font::Design::rounded);
}

} // namespace

std::vector<AgendaEvent> AgendaCard::remaining() const
{
    return snapshot->remaining(date, true);
}

std::string AgendaCard::footer() const
{
    // The checks run in order and the first match wins. A status line overrides everything, even
    // for a disconnected snapshot. A codex snapshot with a fetch time says "Updated Mar 4 09:05"
    // before connection or staleness is checked.
    if (!snapshot->status.empty())
        return snapshot->status;
    if (snapshot->source == "codex" && snapshot->fetchedAt)
        return "Updated " + DateFormat::format(*snapshot->fetchedAt, "MMM d HH:mm", snapshot->calendar());
    // Disconnected data and current live data both fall back to the source name; only connected,
    // stale data asks for a sync.
    if (!snapshot->connected)
        return "Google Calendar";
    if (snapshot->needsRefresh(date))
        return "Open app to sync";
    return "Google Calendar";
}

std::string AgendaCard::dayLabel() const
{
    return DateFormat::format(date, "MMM d", snapshot->calendar());
}

std::string AgendaCard::time(Moment moment) const
{
    return DateFormat::format(moment, "HH:mm", snapshot->calendar());
}

bool AgendaCard::showsWarning() const
{
    // Sample cards and disconnected cards never warn, whatever their status or age.
    return !sample && snapshot->connected && (snapshot->needsRefresh(date) || !snapshot->status.empty());
}

View AgendaCard::body(const Environment& environment) const
{
    const std::vector<AgendaEvent> events = remaining();
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = compact ? 9.0 : 12.0},
                  {header(environment), content(events, environment), footerRow(events.size())})
        .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()})
        .privacySensitive();
}

View AgendaCard::header(const Environment& environment) const
{
    const View today = HStack({.alignment = VerticalAlignment::center, .spacing = 5},
                              {Image("calendar"), Text("TODAY").tracking(1.4)})
                           .font(rounded(11, Font::Weight::bold))
                           .foregroundStyle(ScreenColors::cyan(environment.colorScheme));
    const View day =
        Text(dayLabel()).font(rounded(12, Font::Weight::medium)).foregroundStyle(Style::secondary()).lineLimit(1);
    return HStack({.alignment = VerticalAlignment::center, .spacing = 8}, {today, Spacer(), day});
}

View AgendaCard::content(const std::vector<AgendaEvent>& events, const Environment& environment) const
{
    // Without a connection the prompt replaces any events the snapshot holds.
    if (!snapshot->connected) {
        return Group({Spacer(0),
                      Text("Your day,\nat a glance.").font(rounded(compact ? 20 : 25, Font::Weight::semibold)),
                      Text("Open Velotide to connect Google Calendar.")
                          .font(Font::system(12))
                          .foregroundStyle(Style::secondary()),
                      Spacer(0)});
    }
    if (events.empty()) {
        // An empty list from stale data asks for a refresh instead of saying the day is free.
        const bool refresh = snapshot->needsRefresh(date);
        return Group({Spacer(0),
                      Image("sun.horizon")
                          .font(Font::system(28, Font::Weight::light))
                          .foregroundStyle(ScreenColors::cyan(environment.colorScheme)),
                      Text("All clear for today").font(rounded(compact ? 17 : 22, Font::Weight::semibold)),
                      Text(refresh ? "Open Velotide to refresh." : "No more events on your calendar.")
                          .font(Font::system(12))
                          .foregroundStyle(Style::secondary()),
                      Spacer(0)});
    }
    std::vector<View> rows;
    // A negative limit is clamped to zero before the unsigned compare. With limit 4 and 6 events,
    // 4 rows show and footerRow reports "+2 more".
    const std::size_t shown = std::min(events.size(), static_cast<std::size_t>(std::max(limit, 0)));
    for (std::size_t i = 0; i < shown; ++i)
        rows.push_back(row(events[i], environment));
    rows.push_back(Spacer(0));
    return Group(std::move(rows));
}

View AgendaCard::row(const AgendaEvent& event, const Environment& environment) const
{
    // Only timed events can be ongoing, from start up to but not including end: 09:30–10:15 is
    // ongoing at 10:00 but not at 10:15.
    const bool ongoing = !event.allDay && event.start <= date && event.end > date;
    const Color cyan = ScreenColors::cyan(environment.colorScheme);
    const std::string times = event.allDay ? "ALL DAY" : time(event.start) + " \u2013 " + time(event.end);
    const View timeLine = HStack(
        {.alignment = VerticalAlignment::center, .spacing = 5},
        {Text(times)
             .font(rounded(10, Font::Weight::semibold).monospacedDigit())
             .foregroundStyle(ongoing ? Style(cyan) : Style::secondary()),
         viewkit::when(ongoing, Text("NOW").font(Font::system(8, Font::Weight::bold)).foregroundStyle(cyan))});
    const View title = Text(event.title)
                           .font(Font::system(compact ? 13 : 14, Font::Weight::medium))
                           .foregroundStyle(Style::primary())
                           .lineLimit(compact ? std::max(titleLines, 1) : 1);
    const View label = HStack({.alignment = VerticalAlignment::top, .spacing = 10},
                              {RoundedRectangle(2).fill(eventColor(event)).frame(FixedFrame{.width = 3}),
                               VStack({.alignment = HorizontalAlignment::leading, .spacing = 3}, {timeLine, title}),
                               Spacer(0)})
                           .fixedSize(false, true);
    // A row opens the event's own URL, or the web calendar's day view when the event has none.
    return Link(event.url.value_or(WebCalendar::dayViewURL()), label);
}

View AgendaCard::footerRow(std::size_t remainingCount) const
{
    // This is the same clamp as in content, so the overflow count matches the rows actually shown.
    const std::size_t rowLimit = static_cast<std::size_t>(std::max(limit, 0));
    View trailing;
    // The warning mark takes the trailing slot ahead of the overflow count; the compare also keeps
    // the unsigned subtraction from wrapping.
    if (showsWarning()) {
        trailing = Image("exclamationmark.circle").accessibilityLabel("Open Velotide to refresh");
    } else if (remainingCount > rowLimit) {
        trailing = Text('+' + std::to_string(remainingCount - rowLimit) + " more");
    }
    const View refresh =
        viewkit::when(!sample, Link(AgendaLinks::refresh(), Image("arrow.clockwise")
                                                               .font(Font::system(11, Font::Weight::semibold))
                                                               .accessibilityLabel("Refresh calendar")));
    // The type size and secondary style set on the stack apply to every part of the row.
    return HStack({.alignment = VerticalAlignment::center, .spacing = 4},
                  {Text(sample ? "SAMPLE EVENTS" : footer()).lineLimit(1), Spacer(3), refresh, trailing})
        .font(Font::system(9))
        .foregroundStyle(Style::secondary());
}
