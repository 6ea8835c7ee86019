#include "AgendaEmptyView.h"

#include "Image.h"
#include "Stack.h"
#include "Text.h"

using namespace viewkit;

AgendaEmptyView::State AgendaEmptyView::state() const
{
    if (!snapshot->connected)
        return State::connect;
    const bool healthy = snapshot->fetchedAt && !snapshot->needsRefresh(date) && snapshot->covers(date)
        && snapshot->status.empty();
    return healthy ? State::allClear : State::refresh;
}

std::string AgendaEmptyView::symbol(State state)
{
    return state == State::allClear ? "sun.horizon" : "calendar.badge.exclamationmark";
}

std::string AgendaEmptyView::title(State state)
{
    switch (state) {
    case State::connect:
        return "Connect your calendar";
    case State::refresh:
        return "Refresh your calendar";
    case State::allClear:
        break;
    }
    return "All clear";
}

std::string AgendaEmptyView::text(State state)
{
    switch (state) {
    case State::connect:
        return "Open Velotide to load your Google Calendar.";
    case State::refresh:
        return "Open Velotide to update your saved events.";
    case State::allClear:
        break;
    }
    return "No events in this view.";
}

View AgendaEmptyView::body() const
{
    const State s = state();
    return VStack({.alignment = HorizontalAlignment::leading, .spacing = 7},
                  {
                      Image(symbol(s)).font(Font::system(26, Font::Weight::light)).foregroundStyle(Style::secondary()),
                      Text(title(s)).font(Font::system(18, Font::Weight::semibold, Font::Design::rounded)),
                      Text(text(s)).font(Font::caption()).foregroundStyle(Style::secondary()),
                  })
        .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::leading()});
}
