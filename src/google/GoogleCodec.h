#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "GoogleCalendarChoice.h"
#include "GoogleCalendarChoicesPage.h"
#include "GoogleCalendarMetadata.h"
#include "GoogleClient.h"
#include "GoogleEventsPage.h"
#include "GoogleToken.h"

// The JSON forms of Google's answers and of the stored connection. Keys a record does not
// name are ignored; an optional key that is missing or null reads as absent; a missing
// required key or a value of the wrong JSON type anywhere fails the whole answer with a
// Json::DecodingError, so one bad item of a list fails its page.
namespace GoogleCodec {

GoogleEventsPage decodeEventsPage(std::string_view bytes);
GoogleCalendarChoicesPage decodeCalendarChoicesPage(std::string_view bytes);
GoogleCalendarMetadata decodeCalendarMetadata(std::string_view bytes);

GoogleToken decodeToken(std::string_view bytes);
// The "error" of the token endpoint's error answer; absent when it names none.
std::optional<std::string> decodeOAuthError(std::string_view bytes);

// The "installed" client of a client file, absent when it has none; every other key of the
// file is ignored.
std::optional<GoogleClient> decodeClientFile(std::string_view bytes);

// A client as stored: "client_id", and "client_secret" only when it has one.
std::string encodeClient(const GoogleClient& client);
GoogleClient decodeClient(std::string_view bytes);

// A text as stored: a JSON string literal.
std::string encodeString(std::string_view text);
std::string decodeString(std::string_view bytes);

// A calendar choice with the keys of the calendar list; colour and flag only when present.
std::string encodeCalendarChoice(const GoogleCalendarChoice& choice);

} // namespace GoogleCodec
