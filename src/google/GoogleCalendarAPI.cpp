/*
 * Reads the calendar list, one calendar's metadata and two weeks of events from Google Calendar
 * with bearer-token GETs. get() builds each address from the connection's endpoint, the path and
 * the percent-encoded query, and caps the size of the answer. read() serves single-record calls
 * with one retry after a 401 that discards the connection's token; fetch() does the same for the
 * whole event scan by calling itself with retry off. Paged loops follow nextPageToken for as long
 * as PageTokens lets them, within the page limits set here.
 */
#include "GoogleCalendarAPI.h"

#include <QNetworkRequest>
#include <QUrl>

#include "AgendaError.h"
#include "GoogleCalendarRequests.h"
#include "GoogleCodec.h"
#include "GoogleConnection.h"
#include "GoogleHttp.h"
#include "PageTokens.h"
#include "PercentEncoding.h"

namespace {

using GoogleCalendarRequests::Query;

// A page of 2,500 events with the requested fields stays far below this.
constexpr qint64 maximumAnswer = 32 * 1024 * 1024;
// More pages than any real account has calendars, or a calendar has events in two weeks,
// even when Google sends pages far from full.
constexpr int maximumCalendarPages = 100;
// Event pages get a higher limit than calendar pages; each limit goes to PageTokens together with
// the message to fail with.
constexpr int maximumEventPages = 200;

const char* const unexpectedResponse = "Google Calendar returned an unexpected response.";
const char* const invalidCalendarID = "The calendar ID is invalid.";

QNetworkRequest authorised(const GoogleConnection& connection, std::string_view path, const Query& query,
                           const std::string& token)
{
    const std::string address = connection.endpoints().calendarAPI + std::string(path) + "?" + PercentEncoding::query(query);
    // With StrictMode, an address that is not validly percent-encoded gives an invalid URL instead
    // of being repaired.
    QNetworkRequest request(QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode));
    request.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + token));
    return request;
}

QCoro::Task<GoogleHttp::Answer> get(GoogleConnection& connection, std::string path, Query query, std::string token)
{
    // No request body, and maximumAnswer is passed as the size limit of the answer.
    co_return co_await GoogleHttp::send(connection.network(), authorised(connection, path, query, token), std::nullopt,
                                        maximumAnswer);
}

// The authorised GET of the calendar list and the metadata: one record, decoded by
// `decode`, with its single retry after a 401.
template <typename Record>
QCoro::Task<Record> read(Record (*decode)(std::string_view), std::string path, Query query,
                         GoogleConnection& connection, bool retry)
{
    // A token is taken on every attempt, so after discardAccessToken the retry asks the connection
    // again.
    const std::string token = co_await connection.token();
    const auto answer = co_await get(connection, path, query, token);
    // An answer without a status counts as unexpected.
    if (!answer.status)
        throw AgendaError::message(unexpectedResponse);
    if (*answer.status == 401 && retry) {
        connection.discardAccessToken();
        // The retry runs with retry off, so a second 401 falls through to the generic text below,
        // for example "could not load calendar details (401)".
        co_return co_await read(decode, std::move(path), std::move(query), connection, false);
    }
    if (*answer.status == 200)
        co_return decode(answer.text());
    if (*answer.status == 403)
        throw AgendaError::message("Google has not allowed access to calendar details. Connect Google again to choose "
                                   "calendars and load their colors.");
    throw AgendaError::message("Google Calendar could not load calendar details (" + std::to_string(*answer.status)
                               + "). Try Refresh again.");
}

std::string eventsFailure(int status)
{
    switch (status) {
    case 403: return "Google blocked calendar access. Your account’s administrator may need to allow Velotide.";
    case 404: return "This calendar could not be found. Check the calendar ID and account.";
    case 429: return "Google asked us to slow down. Sync will retry in a few minutes.";
    default: return "Google Calendar is unavailable (" + std::to_string(status) + "). Sync will retry.";
    }
}

} // namespace

QCoro::Task<std::vector<GoogleCalendarChoice>> GoogleCalendarAPI::calendars(GoogleConnection& connection)
{
    std::vector<GoogleCalendarChoice> choices;
    std::optional<std::string> pageToken;
    PageTokens pages(maximumCalendarPages);
    do {
        auto page = co_await read(&GoogleCodec::decodeCalendarChoicesPage, std::string(GoogleCalendarRequests::calendarListPath),
                                  GoogleCalendarRequests::calendarListQuery(pageToken), connection, true);
        // Pages are appended in arrival order; only the final sort decides the order.
        choices.insert(choices.end(), std::make_move_iterator(page.items.begin()), std::make_move_iterator(page.items.end()));
        pageToken = std::move(page.nextPageToken);
    } while (pages.advance(pageToken, "Google Calendar kept sending more pages of calendars. Try Refresh again."));
    GoogleCalendarChoice::sort(choices);
    co_return choices;
}

QCoro::Task<GoogleCalendarMetadata> GoogleCalendarAPI::metadata(GoogleConnection& connection, std::string calendarID)
{
    auto path = GoogleCalendarRequests::calendarPath(calendarID);
    // An ID for which calendarPath gives no path fails before any token is requested.
    if (!path)
        throw AgendaError::message(invalidCalendarID);
    co_return co_await read(&GoogleCodec::decodeCalendarMetadata, std::move(*path), GoogleCalendarRequests::metadataQuery(),
                            connection, true);
}

QCoro::Task<std::vector<AgendaEvent>> GoogleCalendarAPI::fetch(GoogleConnection& connection, std::string calendarID,
                                                               std::optional<CalendarColors::Palette> palette, Moment now,
                                                               bool retry)
{
    // Unlike read(), the token is taken once and reused for every page of this attempt.
    const std::string token = co_await connection.token();
    // The calendar and window are fixed once per attempt, so all pages share one window and one
    // zone.
    const Calendar calendar = Calendar::current();
    const DateInterval window = GoogleCalendarRequests::eventsWindow(now, calendar);
    const auto path = GoogleCalendarRequests::eventsPath(calendarID);
    if (!path)
        throw AgendaError::message(invalidCalendarID);

    std::vector<AgendaEvent> events;
    std::optional<std::string> pageToken;
    PageTokens pages(maximumEventPages);
    do {
        const auto answer = co_await get(connection, *path,
                                         GoogleCalendarRequests::eventsQuery(window, calendar.timeZoneID(), pageToken), token);
        if (!answer.status)
            throw AgendaError::message(unexpectedResponse);
        if (*answer.status == 401 && retry) {
            // The events of the pages read so far go with this attempt.
            connection.discardAccessToken();
            // The retry starts again from the first page with retry off; a second 401 then ends in
            // eventsFailure(401), the default "unavailable (401)" text.
            co_return co_await fetch(connection, std::move(calendarID), std::move(palette), now, false);
        }
        if (*answer.status != 200)
            throw AgendaError::message(eventsFailure(*answer.status));
        auto page = GoogleCodec::decodeEventsPage(answer.text());
        for (auto& item : page.items) {
            // Items that yield no event are skipped; the palette is passed as a pointer, null when
            // none was given.
            if (auto event = std::move(item).event(calendar, palette ? &*palette : nullptr))
                events.push_back(std::move(*event));
        }
        pageToken = std::move(page.nextPageToken);
    } while (pages.advance(pageToken, "Google Calendar kept sending more pages of events. Sync will retry."));
    co_return events;
}
