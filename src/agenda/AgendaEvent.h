#pragma once

#include <optional>
#include <string>

#include "Moment.h"

// One event of the saved agenda. Producers (the Google mapping, the sample week) always
// make `end` later than `start`; the record itself does not enforce it.
struct AgendaEvent {
    std::string id;    // stable identity: Google's event id, or a fixed sample id
    std::string title; // "Untitled event" when Google gives none
    Moment start;
    Moment end;
    bool allDay = false; // start and end are then local midnights
    std::optional<std::string> url;            // the event's own web page
    std::optional<std::string> joinURL;        // its video-call link
    std::optional<std::string> colorHex;       // resolved colour, "#RRGGBB"
    std::optional<std::string> colorLabel;     // display name of its colour label
    std::optional<std::string> colorID;        // Google colour id, "1" to "11"
    std::optional<std::string> labelID;        // Google event label id
    std::optional<std::string> responseStatus; // the user's own answer, as Google reports it
};
