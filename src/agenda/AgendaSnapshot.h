#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AgendaEvent.h"
#include "Calendar.h"
#include "Moment.h"

// The saved agenda: the events of one calendar and what is known about the fetch that
// produced them. Days and weeks are those of the snapshot's own time zone.
struct AgendaSnapshot {
    std::optional<Moment> fetchedAt;   // absent when nothing was ever fetched
    std::string timeZoneID;            // IANA zone the snapshot is shown in
    std::vector<AgendaEvent> events;   // in their producer's order
    std::string status;                // a status line for the user, may be empty
    bool connected = false;            // holds calendar data (fetched or sample)
    std::optional<std::string> source; // "google", "sample", or absent
    std::optional<Moment> coverageStart;
    std::optional<Moment> coverageEnd; // first instant after the fetched window
    std::optional<std::string> calendarID;
    std::optional<std::string> accountID; // the "authuser" of web links
    std::optional<std::string> calendarName;

    // The stand-in for having no saved agenda, in the current time zone.
    static AgendaSnapshot disconnected();
    // The built-in sample week of the week that contains `at`, in the current zone.
    static AgendaSnapshot sample(Moment at);

    // Gregorian, ISO weeks, in the zone named by `timeZoneID` (else the current zone).
    Calendar calendar() const;

    // Events of the day of `at` that have not ended by `at`, timed events first, then by
    // start and id.
    std::vector<AgendaEvent> remaining(Moment at, bool includeAllDay) const;
    // Events that overlap the day of `day`, all-day events first, then by start and id.
    std::vector<AgendaEvent> dayEvents(Moment day) const;
    // The same events where this snapshot holds them, for views that keep the snapshot
    // and only read its events: valid while the snapshot lives unchanged. A temporary
    // snapshot has no place to point into: its events would be freed with it.
    std::vector<const AgendaEvent*> dayEventsInPlace(Moment day) const&;
    std::vector<const AgendaEvent*> dayEventsInPlace(Moment day) const&& = delete;
    // This snapshot holding only dayEvents(day): all that a view of that one day reads,
    // with far fewer events to copy.
    AgendaSnapshot ofDay(Moment day) const;
    // This snapshot holding only the events that overlap one of `days` (the start of
    // each), in stored order: what a view of those days reads of them is unchanged.
    AgendaSnapshot ofDays(const std::vector<Moment>& days) const;
    // The events ofDays(days) holds, where this snapshot holds them (so, as above, not
    // those of a temporary snapshot).
    std::vector<const AgendaEvent*> ofDaysInPlace(const std::vector<Moment>& days) const&;
    std::vector<const AgendaEvent*> ofDaysInPlace(const std::vector<Moment>& days) const&& = delete;
    // This snapshot holding copies of `kept` (events it holds) for its events, in that order.
    AgendaSnapshot holding(const std::vector<const AgendaEvent*>& kept) const;
    // The start of each day of the week of `containing`, Monday first.
    std::vector<Moment> weekDays(Moment containing) const;
    // Whether the fetched window holds the whole day of `day` (always, without a window).
    bool covers(Moment day) const;
    // Whether the data is missing or too old at the moment being rendered.
    bool needsRefresh(Moment at) const;
    // The web calendar's day view of the day of `day`.
    std::string calendarURL(Moment day) const;

private:
    // This snapshot with `kept` for its events.
    AgendaSnapshot withEvents(std::vector<AgendaEvent> kept) const;
};
