#include "GoogleCodec.h"

#include "Json.h"

namespace {

using Json::Element;
using Json::Object;

std::optional<bool> optionalBool(Object o, std::string_view key)
{
    if (const auto value = Json::optional(o, key))
        return Json::boolean(*value, key);
    return std::nullopt;
}

std::optional<double> optionalNumber(Object o, std::string_view key)
{
    const auto value = Json::optional(o, key);
    if (!value)
        return std::nullopt;
    double number = 0;
    if (value->get(number))
        throw Json::DecodingError("Expected a number for “" + std::string(key) + "”.");
    return number;
}

// The list under `key`, each element read by `read`; absent when the key is missing or null.
template <typename Read>
auto optionalList(Object o, std::string_view key, Read read) -> std::optional<std::vector<decltype(read(Element()))>>
{
    const auto value = Json::optional(o, key);
    if (!value)
        return std::nullopt;
    std::vector<decltype(read(Element()))> list;
    for (const auto element : Json::array(*value, key))
        list.push_back(read(element));
    return list;
}

template <typename Read>
auto optionalRecord(Object o, std::string_view key, Read read) -> std::optional<decltype(read(Object()))>
{
    if (const auto value = Json::optional(o, key))
        return read(Json::object(*value, key));
    return std::nullopt;
}

GoogleEvent::Moment decodeMoment(Object o)
{
    return {Json::optionalString(o, "dateTime"), Json::optionalString(o, "date")};
}

GoogleEvent::Attendee decodeAttendee(Element value)
{
    const auto o = Json::object(value, "attendee");
    return {optionalBool(o, "self"), Json::optionalString(o, "responseStatus")};
}

GoogleEvent::Conference decodeConference(Object o)
{
    return {optionalList(o, "entryPoints", [](Element value) {
        const auto entry = Json::object(value, "entry point");
        return GoogleEvent::Conference::Entry{Json::optionalString(entry, "entryPointType"),
                                              Json::optionalString(entry, "uri")};
    })};
}

GoogleEvent decodeEvent(Element value)
{
    const auto o = Json::object(value, "event");
    GoogleEvent e;
    e.id = Json::requiredString(o, "id");
    e.summary = Json::optionalString(o, "summary");
    e.status = Json::optionalString(o, "status");
    e.eventType = Json::optionalString(o, "eventType");
    e.start = optionalRecord(o, "start", decodeMoment);
    e.end = optionalRecord(o, "end", decodeMoment);
    e.htmlLink = Json::optionalString(o, "htmlLink");
    e.hangoutLink = Json::optionalString(o, "hangoutLink");
    e.attendees = optionalList(o, "attendees", decodeAttendee);
    e.conferenceData = optionalRecord(o, "conferenceData", decodeConference);
    e.colorId = Json::optionalString(o, "colorId");
    e.eventLabelId = Json::optionalString(o, "eventLabelId");
    return e;
}

GoogleCalendarChoice decodeChoice(Element value)
{
    const auto o = Json::object(value, "calendar");
    return {Json::requiredString(o, "id"), Json::requiredString(o, "summary"),
            Json::optionalString(o, "backgroundColor"), optionalBool(o, "primary")};
}

GoogleCalendarMetadata::LabelProperties::Label decodeLabel(Element value)
{
    const auto o = Json::object(value, "label");
    return {Json::requiredString(o, "id"), Json::optionalString(o, "name"), Json::requiredString(o, "backgroundColor")};
}

GoogleClient decodeClientObject(Object o)
{
    return {Json::requiredString(o, "client_id"), Json::optionalString(o, "client_secret")};
}

} // namespace

GoogleEventsPage GoogleCodec::decodeEventsPage(std::string_view bytes)
{
    const Json::Document document(bytes);
    const auto o = Json::object(document.root(), "events page");
    return {optionalList(o, "items", decodeEvent).value_or(std::vector<GoogleEvent>()),
            Json::optionalString(o, "nextPageToken")};
}

GoogleCalendarChoicesPage GoogleCodec::decodeCalendarChoicesPage(std::string_view bytes)
{
    const Json::Document document(bytes);
    const auto o = Json::object(document.root(), "calendar list");
    return {optionalList(o, "items", decodeChoice).value_or(std::vector<GoogleCalendarChoice>()),
            Json::optionalString(o, "nextPageToken")};
}

GoogleCalendarMetadata GoogleCodec::decodeCalendarMetadata(std::string_view bytes)
{
    const Json::Document document(bytes);
    const auto o = Json::object(document.root(), "calendar");
    GoogleCalendarMetadata m;
    m.id = Json::requiredString(o, "id");
    m.summary = Json::optionalString(o, "summary");
    m.labelProperties = optionalRecord(o, "labelProperties", [](Object properties) {
        return GoogleCalendarMetadata::LabelProperties{optionalList(properties, "eventLabels", decodeLabel)};
    });
    return m;
}

GoogleToken GoogleCodec::decodeToken(std::string_view bytes)
{
    const Json::Document document(bytes);
    const auto o = Json::object(document.root(), "token");
    return {Json::requiredString(o, "access_token"), optionalNumber(o, "expires_in"),
            Json::optionalString(o, "refresh_token"), Json::optionalString(o, "scope")};
}

std::optional<std::string> GoogleCodec::decodeOAuthError(std::string_view bytes)
{
    const Json::Document document(bytes);
    return Json::optionalString(Json::object(document.root(), "error answer"), "error");
}

std::optional<GoogleClient> GoogleCodec::decodeClientFile(std::string_view bytes)
{
    const Json::Document document(bytes);
    return optionalRecord(Json::object(document.root(), "client file"), "installed", decodeClientObject);
}

std::string GoogleCodec::encodeClient(const GoogleClient& client)
{
    Json::Value o = Json::Value::object();
    o["client_id"] = client.client_id;
    Json::setIfPresent(o, "client_secret", client.client_secret);
    return Json::dump(o);
}

GoogleClient GoogleCodec::decodeClient(std::string_view bytes)
{
    const Json::Document document(bytes);
    return decodeClientObject(Json::object(document.root(), "client"));
}

std::string GoogleCodec::encodeString(std::string_view text)
{
    return Json::dump(Json::Value(std::string(text)));
}

std::string GoogleCodec::decodeString(std::string_view bytes)
{
    const Json::Document document(bytes);
    return Json::string(document.root(), "text");
}

std::string GoogleCodec::encodeCalendarChoice(const GoogleCalendarChoice& choice)
{
    Json::Value o = Json::Value::object();
    o["id"] = choice.id;
    o["summary"] = choice.summary;
    Json::setIfPresent(o, "backgroundColor", choice.backgroundColor);
    Json::setIfPresent(o, "primary", choice.primary);
    return Json::dump(o);
}
