#include "GoogleEvent.h"

#include <algorithm>

#include "InternetDateTime.h"
#include "Json.h"

namespace {

bool declinedBySelf(const std::optional<std::vector<GoogleEvent::Attendee>>& attendees)
{
    if (!attendees)
        return false;
    return std::any_of(attendees->begin(), attendees->end(), [](const GoogleEvent::Attendee& a) {
        return a.isSelf == true && a.responseStatus == "declined";
    });
}

std::optional<std::string> ownResponse(const std::optional<std::vector<GoogleEvent::Attendee>>& attendees)
{
    if (!attendees)
        return std::nullopt;
    const auto self = std::find_if(attendees->begin(), attendees->end(),
                                   [](const GoogleEvent::Attendee& a) { return a.isSelf == true; });
    return self == attendees->end() ? std::nullopt : self->responseStatus;
}

// The first video entry point decides: its address when it has one, else the Meet link.
// Later video entries are never looked at.
std::optional<std::string> joinCandidate(const GoogleEvent& e)
{
    if (e.conferenceData && e.conferenceData->entryPoints) {
        for (const auto& entry : *e.conferenceData->entryPoints) {
            if (entry.entryPointType == "video")
                return entry.uri ? entry.uri : e.hangoutLink;
        }
    }
    return e.hangoutLink;
}

std::string lowercased(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

} // namespace

std::optional<AgendaEvent> GoogleEvent::event(const Calendar& zone, const CalendarColors::Palette* palette) const
{
    if (status == "cancelled" || eventType == "workingLocation" || declinedBySelf(attendees))
        return std::nullopt;
    if (!start || !end)
        return std::nullopt;
    const auto startsAt = parse(*start, zone);
    if (!startsAt)
        return std::nullopt;
    const auto endsAt = parse(*end, zone);
    if (!endsAt || !(*endsAt > *startsAt))
        return std::nullopt;

    AgendaEvent e;
    e.id = id;
    e.title = summary.value_or("Untitled event");
    e.start = *startsAt;
    e.end = *endsAt;
    e.allDay = start->date.has_value();
    e.url = safeURL(htmlLink);
    e.joinURL = safeURL(joinCandidate(*this));
    e.colorHex = CalendarColors::background(eventLabelId, colorId, palette);
    e.colorLabel = CalendarColors::labelName(eventLabelId, palette);
    e.colorID = colorId;
    e.labelID = eventLabelId;
    e.responseStatus = ownResponse(attendees);
    return e;
}

std::optional<::Moment> GoogleEvent::parse(const Moment& moment, const Calendar& zone)
{
    if (moment.dateTime)
        return InternetDateTime::parse(*moment.dateTime);
    if (moment.date)
        return InternetDateTime::parseDate(*moment.date, zone);
    return std::nullopt;
}

// A link is kept only when the agenda file can store it and read it back, so it also
// has to form a URL reference by the file's own rule.
std::optional<std::string> GoogleEvent::safeURL(const std::optional<std::string>& text)
{
    if (!text || !Json::formsURL(*text))
        return std::nullopt;
    const auto colon = text->find(':');
    const auto delimiter = text->find_first_of("/?#");
    const bool hasScheme = colon != std::string::npos && (delimiter == std::string::npos || colon < delimiter);
    const auto scheme = hasScheme ? lowercased(std::string_view(*text).substr(0, colon)) : std::string();
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    return text;
}
