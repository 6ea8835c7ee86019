#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AgendaEvent.h"
#include "Calendar.h"
#include "CalendarColors.h"
#include "Moment.h"

// One event as the Calendar API's events list gives it (only the fields the fetch asks
// for), and the rule that turns it into an agenda event or drops it.
struct GoogleEvent {
    // The start or end of an event: a date-time for timed events, a date for all-day ones.
    struct Moment {
        std::optional<std::string> dateTime; // RFC 3339, with a zone designator
        std::optional<std::string> date;     // "yyyy-MM-dd"
    };

    struct Attendee {
        std::optional<bool> isSelf; // JSON key "self": true marks the signed-in user
        std::optional<std::string> responseStatus;
    };

    struct Conference {
        struct Entry {
            std::optional<std::string> entryPointType; // "video", "phone", …
            std::optional<std::string> uri;
        };
        std::optional<std::vector<Entry>> entryPoints;
    };

    std::string id;
    std::optional<std::string> summary;
    std::optional<std::string> status;    // "cancelled" for a removed event
    std::optional<std::string> eventType; // "workingLocation", …
    std::optional<Moment> start;
    std::optional<Moment> end;
    std::optional<std::string> htmlLink;
    std::optional<std::string> hangoutLink;
    std::optional<std::vector<Attendee>> attendees;
    std::optional<Conference> conferenceData;
    std::optional<std::string> colorId;
    std::optional<std::string> eventLabelId;

    // The agenda event, or nothing when the event is not shown: cancelled, a working
    // location, declined by the user, or without a usable start and end. All-day dates are
    // placed in the zone of `zone`; colours and label names come from `palette` (the
    // resource palette when none is given).
    std::optional<AgendaEvent> event(const Calendar& zone, const CalendarColors::Palette* palette) const&;
    // The same, taking the texts over from this event instead of copying them.
    std::optional<AgendaEvent> event(const Calendar& zone, const CalendarColors::Palette* palette) &&;

    // The instant of a start or end: its date-time when it has one (nothing when that does
    // not parse; the date is then not consulted), else the midnight that begins its date in
    // the zone of `zone`.
    static std::optional<::Moment> parse(const Moment& moment, const Calendar& zone);

    // `text` when it is a URL whose scheme is "http" or "https" (in any letter case).
    static std::optional<std::string> safeURL(std::optional<std::string> text);
};
