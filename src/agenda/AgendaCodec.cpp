#include "AgendaCodec.h"

#include "Json.h"

namespace {

void setMoment(Json::Value& object, const char* key, const std::optional<Moment>& m)
{
    if (m)
        object[key] = Json::number(*m);
}

Json::Value encodeEvent(const AgendaEvent& e)
{
    Json::Value o = Json::Value::object();
    o["id"] = e.id;
    o["title"] = e.title;
    o["start"] = Json::number(e.start);
    o["end"] = Json::number(e.end);
    o["allDay"] = e.allDay;
    Json::setIfPresent(o, "url", e.url);
    Json::setIfPresent(o, "joinURL", e.joinURL);
    Json::setIfPresent(o, "colorHex", e.colorHex);
    Json::setIfPresent(o, "colorLabel", e.colorLabel);
    Json::setIfPresent(o, "colorID", e.colorID);
    Json::setIfPresent(o, "labelID", e.labelID);
    Json::setIfPresent(o, "responseStatus", e.responseStatus);
    return o;
}

AgendaEvent decodeEvent(Json::Element value)
{
    const auto o = Json::object(value, "event");
    AgendaEvent e;
    e.id = Json::requiredString(o, "id");
    e.title = Json::requiredString(o, "title");
    e.start = Json::requiredMoment(o, "start");
    e.end = Json::requiredMoment(o, "end");
    e.allDay = Json::requiredBool(o, "allDay");
    e.url = Json::optionalURL(o, "url");
    e.joinURL = Json::optionalURL(o, "joinURL");
    e.colorHex = Json::optionalString(o, "colorHex");
    e.colorLabel = Json::optionalString(o, "colorLabel");
    e.colorID = Json::optionalString(o, "colorID");
    e.labelID = Json::optionalString(o, "labelID");
    e.responseStatus = Json::optionalString(o, "responseStatus");
    return e;
}

} // namespace

std::string AgendaCodec::encode(const AgendaSnapshot& s)
{
    Json::Value o = Json::Value::object();
    setMoment(o, "fetchedAt", s.fetchedAt);
    o["timeZoneID"] = s.timeZoneID;
    Json::Value events = Json::Value::array();
    for (const auto& e : s.events)
        events.push_back(encodeEvent(e));
    o["events"] = std::move(events);
    o["status"] = s.status;
    o["connected"] = s.connected;
    Json::setIfPresent(o, "source", s.source);
    setMoment(o, "coverageStart", s.coverageStart);
    setMoment(o, "coverageEnd", s.coverageEnd);
    Json::setIfPresent(o, "calendarID", s.calendarID);
    Json::setIfPresent(o, "accountID", s.accountID);
    Json::setIfPresent(o, "calendarName", s.calendarName);
    return Json::dump(o);
}

AgendaSnapshot AgendaCodec::decode(std::string_view bytes)
{
    const Json::Document document(bytes);
    const auto o = Json::object(document.root(), "snapshot");
    AgendaSnapshot s;
    s.fetchedAt = Json::optionalMoment(o, "fetchedAt");
    s.timeZoneID = Json::requiredString(o, "timeZoneID");
    const auto events = Json::array(Json::required(o, "events"), "events");
    // One allocation for all events: growing a list of these large records step by step
    // copies them and, past the allocator's threshold, fetches fresh memory every time.
    s.events.reserve(events.size());
    for (const auto& event : events)
        s.events.push_back(decodeEvent(event));
    s.status = Json::requiredString(o, "status");
    s.connected = Json::requiredBool(o, "connected");
    s.source = Json::optionalString(o, "source");
    s.coverageStart = Json::optionalMoment(o, "coverageStart");
    s.coverageEnd = Json::optionalMoment(o, "coverageEnd");
    s.calendarID = Json::optionalString(o, "calendarID");
    s.accountID = Json::optionalString(o, "accountID");
    s.calendarName = Json::optionalString(o, "calendarName");
    return s;
}
