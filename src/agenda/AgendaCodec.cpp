#include "AgendaCodec.h"

#include "Json.h"
#include "JsonWriter.h"

namespace {

// Bytes an event takes in the file, about: enough that the text grows at most once.
constexpr std::size_t bytesPerEvent = 400;

void encodeEvent(Json::Writer& out, const AgendaEvent& e)
{
    out.beginObject();
    out.key("id");
    out.string(e.id);
    out.key("title");
    out.string(e.title);
    out.key("start");
    out.number(e.start);
    out.key("end");
    out.number(e.end);
    out.key("allDay");
    out.boolean(e.allDay);
    out.member("url", e.url);
    out.member("joinURL", e.joinURL);
    out.member("colorHex", e.colorHex);
    out.member("colorLabel", e.colorLabel);
    out.member("colorID", e.colorID);
    out.member("labelID", e.labelID);
    out.member("responseStatus", e.responseStatus);
    out.endObject();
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
    // Written straight out, key by key, rather than built as a tree first: an agenda of
    // a busy account holds hundreds of events.
    Json::Writer out(512 + bytesPerEvent * s.events.size());
    out.beginObject();
    out.member("fetchedAt", s.fetchedAt);
    out.key("timeZoneID");
    out.string(s.timeZoneID);
    out.key("events");
    out.beginArray();
    for (const auto& e : s.events)
        encodeEvent(out, e);
    out.endArray();
    out.key("status");
    out.string(s.status);
    out.key("connected");
    out.boolean(s.connected);
    out.member("source", s.source);
    out.member("coverageStart", s.coverageStart);
    out.member("coverageEnd", s.coverageEnd);
    out.member("calendarID", s.calendarID);
    out.member("accountID", s.accountID);
    out.member("calendarName", s.calendarName);
    out.endObject();
    return out.take();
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
