#include "AgendaModel.h"

#include <QPointer>

#include <QCoroSignal>

#include "AgendaCache.h"
#include "AgendaSchedule.h"
#include "Calendar.h"
#include "WidgetPreferencesStore.h"

namespace {

const QString primaryCalendar = QStringLiteral("primary");
const QString migrationFailed =
    QStringLiteral("Check Launch at login in Settings to finish updating Velotide's background setup.");

// Stores `value` in `field` and announces it with `changed` when it differs; whether it did.
template <typename T>
bool assign(AgendaModel* model, T& field, T value, void (AgendaModel::*changed)())
{
    if (field == value)
        return false;
    field = std::move(value);
    emit(model->*changed)();
    return true;
}

} // namespace

AgendaModel::AgendaModel(Services services, bool preview, QObject* parent)
    : QObject(parent)
    , services_(services.completed(preview))
    // Two separate reads: the designs as edited and as last saved start out equal.
    , snapshot_(AgendaCache::read())
    , widgetPreferences_(WidgetPreferencesStore::load())
    , appliedPreferences_(WidgetPreferencesStore::load())
    , calendarID_(services_.defaults->string(UserDefaults::calendarIDKey).value_or(primaryCalendar))
    , launchesAtLogin_(services_.loginItem->isEnabled())
    , connection_(services_.endpoints, services_.credentials, services_.builtInClient, services_.signIn)
    , timer_(this)
    , designSaveTimer_(this)
    , previewMode_(preview)
{
    timer_.setInterval(scheduleIntervalMilliseconds);
    designSaveTimer_.setSingleShot(true);
    designSaveTimer_.setTimerType(Qt::PreciseTimer);
    designSaveTimer_.setInterval(designSaveDelayMilliseconds);
    connect(&designSaveTimer_, &QTimer::timeout, this, [this] {
        if (hasUnappliedDesigns())
            applyDesigns();
    });

    if (previewMode_) {
        snapshot_ = AgendaSnapshot::disconnected();
        hasClient_ = true;
        widgetPreferences_ = WidgetPreferences::defaults();
        appliedPreferences_ = WidgetPreferences::defaults();
        calendarID_ = primaryCalendar;
        return;
    }

    // A setting that cannot be saved is reported as a failed save of the agenda is.
    connect(services_.defaults.get(), &UserDefaults::writeFailed, this, &AgendaModel::setMessage);
    if (const auto notice = services_.defaults->notice())
        message_ = *notice;
    migrateLoginItem();
    reloadWidgets();
    checkWidgets();
    start();
}

// The secret store answers asynchronously: the model is made and the windows show while
// it is read. Nothing that depends on the sign-in runs before: the user counts as signed
// out (so no sync starts), and the refresh, the sign-in and the calendar choices wait for
// the start-up to end.
QCoro::Task<> AgendaModel::start()
{
    const auto account = account_;
    const bool hasClient = (co_await connection_.client()).has_value();
    const bool signedIn = co_await storedRefreshToken();
    bool calendarAccess = false;
    if (signedIn)
        calendarAccess = co_await connection_.hasCalendarMetadataAccess();
    // An import, disconnect or sign-in meanwhile has set what it found.
    if (account == account_) {
        setHasClient(hasClient);
        setSignedIn(signedIn);
        setNeedsCalendarPermission(signedIn && !calendarAccess);
    }
    startSchedule();
    started_ = true;
    emit started();
}

QCoro::Task<> AgendaModel::whenStarted()
{
    if (!started_)
        co_await qCoro(this, &AgendaModel::started);
}

AgendaModel::~AgendaModel() = default;

void AgendaModel::migrateLoginItem()
{
    // A login item registered by an earlier version is registered again from the
    // installed program, once; so is, at any launch, an item that starts another copy of
    // the application (another build, or one installed elsewhere before), so that the
    // login starts this one. Taking it away and putting it back are two steps: while the
    // second has not succeeded the migration stays pending, and is tried again at the
    // next launch even though the item is gone by then.
    UserDefaults& defaults = *services_.defaults;
    const bool pending = defaults.boolean(UserDefaults::loginItemMigrationPendingKey);
    const bool due = !defaults.boolean(UserDefaults::loginItemMigratedKey) || services_.loginItem->startsAnotherProgram();
    if (!(launchesAtLogin_ || pending) || services_.program != services_.installedProgram || !due)
        return;
    // Without its pending mark a migration cut short would not be finished later.
    if (!defaults.setBoolean(UserDefaults::loginItemMigrationPendingKey, true))
        return;
    try {
        services_.loginItem->unregisterItem();
        services_.loginItem->registerItem();
        defaults.setBoolean(UserDefaults::loginItemMigratedKey, true);
        defaults.remove(UserDefaults::loginItemMigrationPendingKey);
    } catch (const std::exception&) {
        setMessage(migrationFailed);
    }
    setLaunchesAtLogin(services_.loginItem->isEnabled());
}

void AgendaModel::startSchedule()
{
    connect(&timer_, &QTimer::timeout, this, &AgendaModel::checkSchedule);
    connect(this, &AgendaModel::signedInChanged, this, &AgendaModel::armScheduleTimer);
    armScheduleTimer();
    connect(services_.wake.get(), &WakeSource::woke, this, &AgendaModel::checkSchedule);
    // The launch check runs once the start-up in progress (this and the first window) is done.
    QTimer::singleShot(0, this, &AgendaModel::checkSchedule);
}

void AgendaModel::armScheduleTimer()
{
    if (!signedIn_)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

void AgendaModel::checkSchedule()
{
    syncIfDue(services_.now());
}

QCoro::Task<> AgendaModel::syncIfDue(Moment now)
{
    if (!signedIn_ || busy_ || now - lastAutomaticAttempt_ < automaticRetrySeconds)
        co_return;
    // Only an agenda fetched from Google counts as a success; any other never synced.
    const auto lastSuccess = snapshot_.source == "google" ? snapshot_.fetchedAt : std::nullopt;
    if (!AgendaSchedule::syncIsDue(lastSuccess, now, Calendar::current()))
        co_return;
    lastAutomaticAttempt_ = now;
    co_await sync();
}

void AgendaModel::reloadWidgets()
{
    services_.widgets->reloadAllTimelines();
}

QCoro::Task<bool> AgendaModel::storedRefreshToken() const
{
    co_return (co_await connection_.credentials().read<std::string>(CredentialStore::refreshAccount)).has_value();
}

AgendaModel::DesignSaveState AgendaModel::designSaveState() const
{
    if (!designError_.isEmpty())
        return DesignSaveState::failed;
    return hasUnappliedDesigns() ? DesignSaveState::saving : DesignSaveState::saved;
}

void AgendaModel::setCalendarID(const QString& id)
{
    const QString before = calendarID_;
    // A choice that cannot be kept is not taken either: the calendar stays the one that
    // the next launch reads. Whoever shows the choice is told to read it again.
    const bool kept = previewMode_ || services_.defaults->setString(UserDefaults::calendarIDKey, id);
    if (kept)
        calendarID_ = id;
    if (calendarID_ != before || !kept)
        emit calendarIDChanged();
}

void AgendaModel::setWidgetPreferences(const WidgetPreferences& preferences)
{
    if (assign(this, widgetPreferences_, preferences, &AgendaModel::widgetPreferencesChanged))
        emit designStateChanged();
    scheduleDesignSave();
}

void AgendaModel::setSnapshot(AgendaSnapshot snapshot)
{
    snapshot_ = std::move(snapshot);
    emit snapshotChanged();
}

void AgendaModel::setMessage(const QString& message)
{
    assign(this, message_, message, &AgendaModel::messageChanged);
}

void AgendaModel::setBusy(bool busy)
{
    assign(this, busy_, busy, &AgendaModel::busyChanged);
}

void AgendaModel::setSigningIn(bool signingIn)
{
    assign(this, signingIn_, signingIn, &AgendaModel::signingInChanged);
}

void AgendaModel::setHasClient(bool hasClient)
{
    assign(this, hasClient_, hasClient, &AgendaModel::hasClientChanged);
}

void AgendaModel::setSignedIn(bool signedIn)
{
    assign(this, signedIn_, signedIn, &AgendaModel::signedInChanged);
}

void AgendaModel::setCalendars(std::vector<GoogleCalendarChoice> calendars)
{
    assign(this, calendars_, std::move(calendars), &AgendaModel::calendarsChanged);
}

void AgendaModel::setNeedsCalendarPermission(bool needs)
{
    assign(this, needsCalendarPermission_, needs, &AgendaModel::needsCalendarPermissionChanged);
}

void AgendaModel::setLaunchesAtLogin(bool launches)
{
    assign(this, launchesAtLogin_, launches, &AgendaModel::launchesAtLoginChanged);
}

void AgendaModel::setAppliedPreferences(const WidgetPreferences& preferences)
{
    if (assign(this, appliedPreferences_, preferences, &AgendaModel::appliedPreferencesChanged))
        emit designStateChanged();
}

void AgendaModel::setDesignError(const QString& error)
{
    if (assign(this, designError_, error, &AgendaModel::designErrorChanged))
        emit designStateChanged();
}

void AgendaModel::setWidgetCount(std::optional<int> count)
{
    assign(this, widgetCount_, count, &AgendaModel::widgetCountChanged);
}

void AgendaModel::setLegacyWidgetCount(int count)
{
    assign(this, legacyWidgetCount_, count, &AgendaModel::legacyWidgetCountChanged);
}

void AgendaModel::setWidgetCheckError(const QString& error)
{
    assign(this, widgetCheckError_, error, &AgendaModel::widgetCheckErrorChanged);
}
