#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QCoroTask>

#include "AgendaEvent.h"
#include "CalendarColors.h"
#include "GoogleCalendarChoice.h"
#include "GoogleCalendarMetadata.h"
#include "Moment.h"

class GoogleConnection;

// The read-only client of Google Calendar API version 3. It keeps nothing between calls:
// every request takes its access token from the connection, and after a first HTTP 401 the
// client empties the connection's cached token and tries once more with a new one.
// Requests go one after another, on the main thread, without blocking it. Every failure
// ends the operation with nothing partial: an AgendaError with a text for the user, or the
// error of the network, of decoding or of the connection's token.
namespace GoogleCalendarAPI {

// The calendars the user can at least read, primary first and then by title; read page
// by page, each page with its own single retry after a 401.
QCoro::Task<std::vector<GoogleCalendarChoice>> calendars(GoogleConnection& connection);

// One calendar's id, title and event labels. `calendarID` is used exactly as given.
QCoro::Task<GoogleCalendarMetadata> metadata(GoogleConnection& connection, std::string calendarID);

// The events of the current and the next ISO week around `now` (in the current zone) of
// one calendar, mapped to agenda events with colours from `palette` (the resource palette
// when none is given), in Google's order. With `retry`, a 401 on any page discards the
// token and runs the whole fetch once more from its first page.
QCoro::Task<std::vector<AgendaEvent>> fetch(GoogleConnection& connection, std::string calendarID,
                                            std::optional<CalendarColors::Palette> palette, Moment now, bool retry = true);

} // namespace GoogleCalendarAPI
