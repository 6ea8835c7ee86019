// The operations of the state object that change the agenda and the Google connection.
#include "AgendaModel.h"

#include <QFile>

#include "AgendaCache.h"
#include "AgendaError.h"
#include "Calendar.h"
#include "GoogleCalendarAPI.h"

namespace {

const char* const syncPaused = "Sync paused. Open Velotide.";
const char* const reconnect = "Reconnect Google Calendar in Velotide.";
const QString connectToRefresh = QStringLiteral(
    "Connect Google Calendar in Connection & Settings to refresh directly. Your saved events are still available.");

QString describe(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

// The calendar id a sync asks for: the chosen one without surrounding white space, or
// the primary calendar when nothing is left.
std::string chosenCalendar(const QString& calendarID)
{
    const QString trimmed = calendarID.trimmed();
    return trimmed.isEmpty() ? std::string("primary") : trimmed.toStdString();
}

// The entry of `calendars` that `id` names: the primary calendar for "primary".
const GoogleCalendarChoice* findCalendar(const std::vector<GoogleCalendarChoice>& calendars, const std::string& id)
{
    for (const auto& choice : calendars) {
        if (id == "primary" ? choice.primary.value_or(false) : choice.id == id)
            return &choice;
    }
    return nullptr;
}

// The bytes of a client file; a file far larger than any client file is not read whole.
std::string readClientFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AgendaError::message(file.errorString().toStdString());
    return file.read(GoogleClient::maximumFileSize + 1).toStdString();
}

} // namespace

QCoro::Task<> AgendaModel::sync()
{
    if (busy_ || !signedIn_)
        co_return;
    // Busy before the first wait, so that no second sync or automatic check starts.
    setBusy(true);
    const std::string calendarID = chosenCalendar(calendarID_);
    // The user may disconnect, import a new client or sign in again while the sync waits
    // for Google: what it brings back belongs to an account that is gone, and must not
    // replace the agenda, the calendars or the status of the new state.
    const auto account = account_;
    const auto current = [this, account] { return account == account_; };
    CalendarColors::Palette palette = CalendarColors::cachedPalette(snapshot_.events);
    std::optional<GoogleCalendarMetadata> metadata;
    QString failure;
    try {
        if (co_await connection_.hasCalendarMetadataAccess()) {
            const auto choices = co_await GoogleCalendarAPI::calendars(connection_);
            if (current())
                setCalendars(choices);
            metadata = co_await GoogleCalendarAPI::metadata(connection_, calendarID);
            const GoogleCalendarChoice* chosen = findCalendar(choices, calendarID);
            palette = metadata->palette(chosen ? chosen->backgroundColor : std::nullopt);
            if (current())
                setNeedsCalendarPermission(false);
        } else if (current()) {
            setNeedsCalendarPermission(true);
        }
        auto events = co_await GoogleCalendarAPI::fetch(connection_, calendarID, palette, services_.now(), true);
        if (current()) {
            setSnapshot(syncedSnapshot(std::move(events), metadata));
            setMessage({});
            setBusy(false);
            persist();
            co_return;
        }
    } catch (const std::exception& error) {
        failure = describe(error);
    }
    if (current() && !failure.isEmpty())
        co_await failSync(failure, account);
    else
        setBusy(false);
}

AgendaSnapshot AgendaModel::syncedSnapshot(std::vector<AgendaEvent> events,
                                           const std::optional<GoogleCalendarMetadata>& metadata)
{
    const Moment arrived = services_.now();
    const Calendar calendar = Calendar::current();
    AgendaSnapshot next;
    next.fetchedAt = arrived;
    next.timeZoneID = Calendar::currentZoneID();
    next.events = std::move(events);
    next.connected = true;
    next.source = "google";
    next.coverageStart = calendar.weekInterval(arrived).start;
    next.coverageEnd = calendar.addingDays(14, *next.coverageStart);
    next.calendarID = metadata ? std::optional(metadata->id) : snapshot_.calendarID;
    const GoogleCalendarChoice* primary = findCalendar(calendars_, "primary");
    next.accountID = primary ? std::optional(primary->id) : snapshot_.accountID;
    next.calendarName = metadata && metadata->summary ? metadata->summary : snapshot_.calendarName;
    return next;
}

QCoro::Task<> AgendaModel::failSync(QString error, std::uint64_t account)
{
    setMessage(error);
    // Google refusing the refresh grant removes the stored token: the user must sign in again.
    const bool stillSignedIn = co_await storedRefreshToken();
    if (account != account_) {
        setBusy(false);
        co_return;
    }
    setSignedIn(stillSignedIn);
    AgendaSnapshot failed = snapshot_;
    failed.status = signedIn_ ? syncPaused : reconnect;
    setSnapshot(std::move(failed));
    setBusy(false);
    persist();
}

void AgendaModel::persist()
{
    try {
        AgendaCache::save(snapshot_);
    } catch (const std::exception& error) {
        setMessage(describe(error));
        return;
    }
    reloadWidgets();
}

QCoro::Task<> AgendaModel::refreshFromUser()
{
    reloadWidgets();
    // Whether the user is signed in is known once the secret store has been read.
    co_await whenStarted();
    if (signedIn_)
        co_await sync();
    else
        setMessage(connectToRefresh);
}

QCoro::Task<> AgendaModel::loadCalendarChoices()
{
    co_await whenStarted();
    if (!signedIn_ || !calendars_.empty())
        co_return;
    const auto account = account_;
    QString failure;
    try {
        if (!co_await connection_.hasCalendarMetadataAccess())
            co_return;
        auto choices = co_await GoogleCalendarAPI::calendars(connection_);
        // The list of an account disconnected meanwhile is not shown.
        if (account == account_)
            setCalendars(std::move(choices));
    } catch (const std::exception& error) {
        failure = describe(error);
    }
    if (account == account_ && !failure.isEmpty())
        setMessage(failure);
}

QCoro::Task<> AgendaModel::signIn()
{
    co_await whenStarted();
    if (busy_)
        co_return;
    const bool wasSignedIn = signedIn_;
    setBusy(true);
    setSigningIn(true);
    setMessage(QStringLiteral("Continue in your browser to connect Google Calendar."));
    QString failure;
    try {
        co_await connection_.signIn();
    } catch (const std::exception& error) {
        failure = describe(error);
    }
    if (!failure.isEmpty()) {
        setMessage(failure);
        setBusy(false);
        setSigningIn(false);
        co_return;
    }
    const auto account = ++account_;
    const bool calendarAccess = co_await connection_.hasCalendarMetadataAccess();
    // Disconnected or replaced while the scopes were read: that sign-in is gone already.
    if (account != account_) {
        setBusy(false);
        setSigningIn(false);
        co_return;
    }
    setSignedIn(true);
    setCalendarID(QStringLiteral("primary"));
    setCalendars({});
    setSnapshot(AgendaSnapshot::disconnected());
    setNeedsCalendarPermission(!calendarAccess);
    setMessage({});
    setBusy(false);
    setSigningIn(false);
    co_await sync();
    // A first connection starts the application at login from then on.
    if (!wasSignedIn)
        loginChanged(true);
}

QCoro::Task<> AgendaModel::importClient()
{
    const auto file = services_.clientFiles->choose();
    if (!file)
        co_return;
    QString failure;
    try {
        const GoogleClient client = GoogleClient::read(readClientFile(*file));
        ++account_;
        co_await connection_.disconnect();
        co_await connection_.credentials().save(client, CredentialStore::clientAccount);
    } catch (const std::exception& error) {
        failure = describe(error);
    }
    if (!failure.isEmpty()) {
        setMessage(failure);
        // What went through before the failure stays done: the sign-in may be gone.
        setSignedIn(co_await storedRefreshToken());
        co_return;
    }
    setHasClient(true);
    setSignedIn(false);
    setMessage(QStringLiteral("Google setup is ready. You can now sign in."));
    persist();
}

QCoro::Task<> AgendaModel::disconnect()
{
    QString failure;
    try {
        ++account_;
        co_await connection_.disconnect();
    } catch (const std::exception& error) {
        failure = describe(error);
    }
    if (!failure.isEmpty()) {
        setMessage(failure);
        // The refresh token may be gone though the scopes stayed.
        setSignedIn(co_await storedRefreshToken());
        co_return;
    }
    setSignedIn(false);
    setCalendars({});
    setNeedsCalendarPermission(false);
    setSnapshot(AgendaSnapshot::disconnected());
    setMessage(QStringLiteral("Google Calendar disconnected on this Mac."));
    persist();
}

void AgendaModel::loginChanged(bool enabled)
{
    try {
        if (enabled)
            services_.loginItem->registerItem();
        else
            services_.loginItem->unregisterItem();
    } catch (const std::exception& error) {
        setMessage(QStringLiteral("Could not update launch at login: ") + describe(error));
    }
    // The user has decided: an unfinished migration of the item must not undo it.
    services_.defaults->remove(UserDefaults::loginItemMigrationPendingKey);
    setLaunchesAtLogin(services_.loginItem->isEnabled());
}
