#pragma once

#include <string>
#include <vector>

#include "AgendaEvent.h"
#include "Moment.h"
#include "SharedSnapshot.h"
#include "View.h"

// The application's own card of the current day: a "TODAY" header with the date, the
// day's events that have not ended yet (at most `limit` rows) and a footer that tells
// where the data comes from and whether it is current. A pure view of its fields, marked
// privacy-sensitive as a whole. Every date text is in the snapshot's time zone (the
// current zone when it names none), in the user's locale.
//
//     ViewWidget* preview = ...;
//     preview->setView(AgendaCard{snapshot, now, 4, false, false, 2}.padding(20), {278, 305});
struct AgendaCard {
    SharedSnapshot snapshot;
    Moment date;           // the day shown, the reference for ongoing events and staleness
    int limit = 4;         // the most event rows; a negative limit counts as none
    bool compact = false;  // smaller spacing and type
    bool sample = false;   // sample data: the footer says so and offers no refresh
    int titleLines = 2;    // the title line limit of the compact card

    // The day's events that have not ended by `date`, all-day ones included: timed
    // events first, then by start and id.
    std::vector<AgendaEvent> remaining() const;
    // The footer's text when the card is not showing sample data.
    std::string footer() const;
    // The header's date: "Mar 4".
    std::string dayLabel() const;
    // A time of a row: "09:30".
    std::string time(Moment moment) const;
    // Whether the footer shows the attention mark (in place of the overflow count): live
    // data that is missing, too old by the snapshot's own rule (needsRefresh) or carries
    // a status line.
    bool showsWarning() const;

    viewkit::View body(const viewkit::Environment& environment) const;

private:
    viewkit::View header(const viewkit::Environment& environment) const;
    viewkit::View content(const std::vector<AgendaEvent>& events, const viewkit::Environment& environment) const;
    viewkit::View row(const AgendaEvent& event, const viewkit::Environment& environment) const;
    viewkit::View footerRow(std::size_t remainingCount) const;
};
