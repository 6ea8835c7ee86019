#pragma once

#include <string>

#include "SharedSnapshot.h"
#include "Moment.h"
#include "View.h"

// The panel a layout shows in place of its content when the snapshot is not connected or
// there is nothing to show. It picks its own message: connect, refresh or
// all clear. It fills the space it is offered, its stack at the leading edge.
//     AgendaEmptyView{snapshot, date}
struct AgendaEmptyView {
    SharedSnapshot snapshot;
    Moment date; // the instant being rendered

    enum class State { connect, refresh, allClear };
    // connect when not connected; allClear when the data is healthy (fetched, not stale
    // at `date`, covering `date`, no status line); refresh otherwise.
    State state() const;

    static std::string symbol(State state);
    static std::string title(State state);
    static std::string text(State state);

    viewkit::View body() const;
};
