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

// The mapping of `g`, whose texts are moved into the agenda event when it is an rvalue.
template <typename Event>
std::optional<AgendaEvent> mapped(Event&& g, const Calendar& zone, const CalendarColors::Palette* palette)
{
    if (g.status == "cancelled" || g.eventType == "workingLocation" || declinedBySelf(g.attendees))
        return std::nullopt;
    if (!g.start || !g.end)
        return std::nullopt;
    const auto startsAt = GoogleEvent::parse(*g.start, zone);
    if (!startsAt)
        return std::nullopt;
    const auto endsAt = GoogleEvent::parse(*g.end, zone);
    if (!endsAt || !(*endsAt > *startsAt))
        return std::nullopt;

    AgendaEvent e;
    e.start = *startsAt;
    e.end = *endsAt;
    e.allDay = g.start->date.has_value();
    e.joinURL = GoogleEvent::safeURL(joinCandidate(g));
    e.colorHex = CalendarColors::background(g.eventLabelId, g.colorId, palette);
    e.colorLabel = CalendarColors::labelName(g.eventLabelId, palette);
    e.responseStatus = ownResponse(g.attendees);
    e.id = std::forward<Event>(g).id;
    e.title = g.summary ? *std::forward<Event>(g).summary : "Untitled event";
    e.url = GoogleEvent::safeURL(std::forward<Event>(g).htmlLink);
    e.colorID = std::forward<Event>(g).colorId;
    e.labelID = std::forward<Event>(g).eventLabelId;
    return e;
}

} // namespace

std::optional<AgendaEvent> GoogleEvent::event(const Calendar& zone, const CalendarColors::Palette* palette) const&
{
    return mapped(*this, zone, palette);
}

std::optional<AgendaEvent> GoogleEvent::event(const Calendar& zone, const CalendarColors::Palette* palette) &&
{
    return mapped(std::move(*this), zone, palette);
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
// has to form a URL reference by the file's own rule. Its scheme is "http" or "https"
// exactly when it begins with "http:" or "https:": neither holds a "/", "?" or "#" that
// would end a scheme sooner.
std::optional<std::string> GoogleEvent::safeURL(std::optional<std::string> text)
{
    if (!text || !Json::formsURL(*text))
        return std::nullopt;
    const auto start = lowercased(std::string_view(*text).substr(0, 6));
    if (!start.starts_with("http:") && !start.starts_with("https:"))
        return std::nullopt;
    return text;
}
