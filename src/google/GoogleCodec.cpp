/*
 * Decodes the JSON answers of the Calendar API and the token endpoint into the Google records, and
 * encodes and decodes the stored client, texts and calendar choices. Each public function parses
 * its bytes into a Json::Document, takes the root and hands its members to small readers. These
 * readers are built on shared helpers for optional scalars, for lists whose elements share one
 * reader, and for optional nested objects. Events are read in a single pass over their members
 * instead. Every decoding failure surfaces as a Json::DecodingError.
 */
#include "GoogleCodec.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "Json.h"

namespace {

using Json::Element;
using Json::Object;

// Goes through Json::optional, so a missing or null key gives nothing, while a present value that
// is not a boolean fails with the key in its message.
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
    // A true result from get() is taken as failure, so a present value that is not a number throws
    // instead of reading as 0.
    if (value->get(number))
        throw Json::DecodingError("Expected a number for “" + std::string(key) + "”.");
    return number;
}

// The list `value`, each element read by `read`.
template <typename Read>
auto list(Element value, std::string_view what, Read read) -> std::vector<decltype(read(Element()))>
{
    // Json::array fails with `what` in its message when the value is not an array. Reserving the
    // full size avoids regrowth on pages of up to 2,500 events.
    const auto array = Json::array(value, what);
    std::vector<decltype(read(Element()))> out;
    out.reserve(array.size());
    for (const auto element : array)
        out.push_back(read(element));
    return out;
}

// The list under `key`, each element read by `read`; absent when the key is missing or null.
template <typename Read>
auto optionalList(Object o, std::string_view key, Read read) -> std::optional<std::vector<decltype(read(Element()))>>
{
    if (const auto value = Json::optional(o, key))
        return list(*value, key, read);
    return std::nullopt;
}

template <typename Read>
auto optionalRecord(Object o, std::string_view key, Read read) -> std::optional<decltype(read(Object()))>
{
    // When the member is present it must be an object, and `read` gets that object rather than the
    // raw element.
    if (const auto value = Json::optional(o, key))
        return read(Json::object(*value, key));
    return std::nullopt;
}

GoogleEvent::Moment decodeMoment(Object o)
{
    // Neither key is required, so a moment with both keys missing decodes as two absent strings.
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
        // Each entry point must be an object, and both of its fields may be missing.
        const auto entry = Json::object(value, "entry point");
        return GoogleEvent::Conference::Entry{Json::optionalString(entry, "entryPointType"),
                                              Json::optionalString(entry, "uri")};
    })};
}

// Events come 2,500 to a page, so their members are read in one pass over the object
// instead of being looked up one by one. As with lookups, the first of two equal keys is
// the one that counts, and a null member reads as absent.
GoogleEvent decodeEvent(Element value)
{
    enum Key { id, summary, status, eventType, start, end, htmlLink, hangoutLink, attendees, conferenceData, colorId,
               eventLabelId, count };
    // The names must stay in the order of the Key enumerators, because each enumerator is used as
    // the index of its name.
    static constexpr std::array<std::string_view, count> keys{"id", "summary", "status", "eventType", "start", "end",
                                                              "htmlLink", "hangoutLink", "attendees", "conferenceData",
                                                              "colorId", "eventLabelId"};
    GoogleEvent e;
    // The id is held apart from the record so that a missing id can be told from one that was
    // read.
    std::optional<std::string> eventID;
    std::bitset<count> seen;
    for (const auto field : Json::object(value, "event")) {
        const auto found = std::find(keys.begin(), keys.end(), std::string_view(field.key));
        // For an unknown key this index equals count. The end test below runs first, so
        // bitset::test, which would throw out_of_range at count, is never reached.
        const auto key = static_cast<std::size_t>(found - keys.begin());
        if (found == keys.end() || seen.test(key))
            continue;
        // The key is marked as seen before the null test, so a null first occurrence still hides a
        // later duplicate and the key stays absent.
        seen.set(key);
        if (field.value.is_null())
            continue;
        // Reading is deferred so that only string-valued keys are read as strings, and the key
        // name from `keys` labels any error.
        const auto text = [&] { return Json::string(field.value, *found); };
        switch (key) {
        case id: eventID = text(); break;
        case summary: e.summary = text(); break;
        case status: e.status = text(); break;
        case eventType: e.eventType = text(); break;
        case start: e.start = decodeMoment(Json::object(field.value, *found)); break;
        case end: e.end = decodeMoment(Json::object(field.value, *found)); break;
        case htmlLink: e.htmlLink = text(); break;
        case hangoutLink: e.hangoutLink = text(); break;
        case attendees: e.attendees = list(field.value, *found, decodeAttendee); break;
        case conferenceData: e.conferenceData = decodeConference(Json::object(field.value, *found)); break;
        case colorId: e.colorId = text(); break;
        case eventLabelId: e.eventLabelId = text(); break;
        }
    }
    // A null id was marked as seen but never read, so it fails here just like a missing one.
    if (!eventID)
        throw Json::DecodingError("The key “id” is missing.");
    e.id = std::move(*eventID);
    return e;
}

GoogleCalendarChoice decodeChoice(Element value)
{
    const auto o = Json::object(value, "calendar");
    // The id and summary are both required, so one calendar without a title fails the whole list
    // page.
    return {Json::requiredString(o, "id"), Json::requiredString(o, "summary"),
            Json::optionalString(o, "backgroundColor"), optionalBool(o, "primary")};
}

GoogleCalendarMetadata::LabelProperties::Label decodeLabel(Element value)
{
    const auto o = Json::object(value, "label");
    // A label needs an id and a background colour; only its name may be missing.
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
    // A page whose items key is missing or null yields an empty list rather than failing.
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
    // Missing labelProperties leaves the field absent, while present properties without
    // eventLabels give properties with no label list.
    m.labelProperties = optionalRecord(o, "labelProperties", [](Object properties) {
        return GoogleCalendarMetadata::LabelProperties{optionalList(properties, "eventLabels", decodeLabel)};
    });
    return m;
}

GoogleToken GoogleCodec::decodeToken(std::string_view bytes)
{
    const Json::Document document(bytes);
    const auto o = Json::object(document.root(), "token");
    // Only access_token is required, and expires_in is read as a double, so fractional seconds
    // pass through.
    return {Json::requiredString(o, "access_token"), optionalNumber(o, "expires_in"),
            Json::optionalString(o, "refresh_token"), Json::optionalString(o, "scope")};
}

std::optional<std::string> GoogleCodec::decodeOAuthError(std::string_view bytes)
{
    const Json::Document document(bytes);
    // The root must still be an object; any other root fails to decode instead of yielding
    // nothing.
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
    // decodeClient reads what this writes: decodeClientObject takes the same two keys, with the
    // secret optional.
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
    // Dumping a JSON string value adds the quotes and the escapes. decodeString reverses this and
    // fails on any root that is not a string.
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
