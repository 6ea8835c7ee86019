#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <vector>

#include <QCoroTask>

#include "AgendaServices.h"
#include "AgendaSnapshot.h"
#include "GoogleCalendarChoice.h"
#include "GoogleCalendarMetadata.h"
#include "GoogleConnection.h"
#include "WidgetPreferences.h"

// The application's single state object, on the main thread: the agenda every screen
// shows, the Google connection, the user's widget designs and the census of the placed
// widgets. Screens read its properties (each announces its changes) and act only through
// its operations, none of which throws: every failure ends as the text of `message`,
// `designError` or `widgetCheckError`.
//
// Once made it keeps the agenda fresh by itself: a check at launch, every 15 seconds and
// after every wake syncs when the user is signed in and the last successful sync lies
// before the most recent 07:00, no sooner than 300 seconds after the last automatic try.
class AgendaModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(AgendaSnapshot snapshot READ snapshot NOTIFY snapshotChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY signingInChanged)
    Q_PROPERTY(bool hasClient READ hasClient NOTIFY hasClientChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(std::vector<GoogleCalendarChoice> calendars READ calendars NOTIFY calendarsChanged)
    Q_PROPERTY(bool needsCalendarPermission READ needsCalendarPermission NOTIFY needsCalendarPermissionChanged)
    Q_PROPERTY(WidgetPreferences widgetPreferences READ widgetPreferences WRITE setWidgetPreferences NOTIFY
                   widgetPreferencesChanged)
    Q_PROPERTY(WidgetPreferences appliedPreferences READ appliedPreferences NOTIFY appliedPreferencesChanged)
    Q_PROPERTY(QString designError READ designError NOTIFY designErrorChanged)
    Q_PROPERTY(bool hasUnappliedDesigns READ hasUnappliedDesigns NOTIFY designStateChanged)
    Q_PROPERTY(DesignSaveState designSaveState READ designSaveState NOTIFY designStateChanged)
    Q_PROPERTY(std::optional<int> widgetCount READ widgetCount NOTIFY widgetCountChanged)
    Q_PROPERTY(int legacyWidgetCount READ legacyWidgetCount NOTIFY legacyWidgetCountChanged)
    Q_PROPERTY(QString widgetCheckError READ widgetCheckError NOTIFY widgetCheckErrorChanged)
    Q_PROPERTY(QString calendarID READ calendarID WRITE setCalendarID NOTIFY calendarIDChanged)
    Q_PROPERTY(bool launchesAtLogin READ launchesAtLogin NOTIFY launchesAtLoginChanged)

public:
    using Services = AgendaServices;

    // Where the edited designs stand: written to the widgets, waiting for their save, or
    // not written because the last save failed (its text is `designError`).
    enum class DesignSaveState { saved, saving, failed };
    Q_ENUM(DesignSaveState)

    // The kind of the application's own widget; placed widgets of other kinds are left
    // from earlier versions.
    static constexpr const char* widgetKind = "Quendle";
    // The schedule's timer interval and the least time between two automatic syncs.
    static constexpr int scheduleIntervalMilliseconds = 15000;
    static constexpr double automaticRetrySeconds = 300;
    // How long the designs stay unsaved after the last edit.
    static constexpr int designSaveDelayMilliseconds = 650;

    // Starts the application's state: reads the saved agenda, the designs, the login item,
    // the chosen calendar and the Google connection, and (but for a preview) starts the
    // schedule, asks the widgets to reload and counts them. A preview model shows the
    // built-in designs and no agenda, and never reads the secret store, writes anything,
    // starts a timer or reaches the widget host.
    explicit AgendaModel(Services services = {}, bool preview = false, QObject* parent = nullptr);
    ~AgendaModel() override;

    // Published state.
    const AgendaSnapshot& snapshot() const { return snapshot_; }
    const QString& message() const { return message_; }
    bool busy() const { return busy_; }
    bool signingIn() const { return signingIn_; }
    bool hasClient() const { return hasClient_; }
    bool signedIn() const { return signedIn_; }
    const std::vector<GoogleCalendarChoice>& calendars() const { return calendars_; }
    bool needsCalendarPermission() const { return needsCalendarPermission_; }
    const WidgetPreferences& widgetPreferences() const { return widgetPreferences_; }
    const WidgetPreferences& appliedPreferences() const { return appliedPreferences_; }
    const QString& designError() const { return designError_; }
    bool hasUnappliedDesigns() const { return widgetPreferences_ != appliedPreferences_; }
    DesignSaveState designSaveState() const;
    std::optional<int> widgetCount() const { return widgetCount_; }
    int legacyWidgetCount() const { return legacyWidgetCount_; }
    const QString& widgetCheckError() const { return widgetCheckError_; }
    const QString& calendarID() const { return calendarID_; }
    bool launchesAtLogin() const { return launchesAtLogin_; }
    bool previewMode() const { return previewMode_; }
    // Whether the start-up is over: the secret store has been read (which may take as long
    // as the user takes to answer a locked keyring's prompt), the flags that depend on it
    // are set and the schedule runs. Until then the user counts as signed out.
    bool isStarted() const { return started_; }
    // Ends when the start-up is over (at once when it is).
    QCoro::Task<> whenStarted();

    // The chosen calendar as typed or picked; every write is kept in the user defaults
    // at once (but for a preview).
    void setCalendarID(const QString& id);
    // The designs as edited. Every write, even of the same value, restarts the wait
    // after which the edited designs are saved when they differ from the saved ones.
    void setWidgetPreferences(const WidgetPreferences& preferences);

    // The one Google connection; screens cancel a waiting sign-in through it.
    GoogleConnection& connection() { return connection_; }
    // The widget host, for the screens that ask it to reload by themselves.
    WidgetCenterClient& widgetCenter() { return *services_.widgets; }
    // The application's settings, shared with the shell and the screens.
    UserDefaults& defaults() { return *services_.defaults; }

    // The automatic schedule's gate: syncs when signed in, not busy, at least 300 seconds
    // after the previous automatic attempt and the last successful sync lies before the
    // most recent 07:00 (the current calendar's); ends when the started sync has.
    QCoro::Task<> syncIfDue(Moment now);

    // Fetches the chosen calendar's current and next week and publishes, saves and
    // announces them; a failure keeps the events and says so in their status. Does
    // nothing while busy or signed out.
    QCoro::Task<> sync();
    // Saves the agenda and asks the widgets to reload.
    void persist();
    // The refresh the user asks for: reloads the widgets, then syncs when signed in or
    // else says how to connect.
    QCoro::Task<> refreshFromUser();
    // Loads the account's calendars once, when signed in with calendar access.
    QCoro::Task<> loadCalendarChoices();
    // Signs in through the browser, then starts afresh with the primary calendar; a
    // first sign-in turns launch at login on. Does nothing while busy.
    QCoro::Task<> signIn();
    // Asks for a client file and keeps its client; the user is then signed out. The
    // dialog is modal; storing the client ends later.
    QCoro::Task<> importClient();
    // Forgets the sign-in (the client stays) and shows the disconnected agenda; the
    // sign-in is gone at once, the secret store's items a little later.
    QCoro::Task<> disconnect();
    // Turns launch at login on or off.
    void loginChanged(bool enabled);

    // Saves the edited designs now; true when they are the saved ones afterwards.
    bool applyDesigns();
    // Appends a new design of `style`, or a copy of `copying`, under a free name; its id.
    QString addDesign(AgendaStyle style, const std::optional<WidgetDesign>& copying = std::nullopt);
    // Removes the design `id`, never the last design. The default moves to the first
    // remaining design when it was the removed one.
    void removeDesign(const QString& id);
    // Asks the widget host which widgets are placed; the counts follow when it answers.
    void checkWidgets();

signals:
    // The start-up is over (see isStarted()).
    void started();
    void snapshotChanged();
    void messageChanged();
    void busyChanged();
    void signingInChanged();
    void hasClientChanged();
    void signedInChanged();
    void calendarsChanged();
    void needsCalendarPermissionChanged();
    void widgetPreferencesChanged();
    void appliedPreferencesChanged();
    void designErrorChanged();
    void designStateChanged();
    void widgetCountChanged();
    void legacyWidgetCountChanged();
    void widgetCheckErrorChanged();
    void calendarIDChanged();
    void launchesAtLoginChanged();

private:
    // Reads the secret store, sets the flags that depend on it and starts the schedule.
    QCoro::Task<> start();
    void startSchedule();
    // The schedule's timer runs only while the user is signed in: its ticks find nothing
    // due otherwise, and a sleeping application costs nothing.
    void armScheduleTimer();
    void migrateLoginItem();
    // Starts syncIfDue(now) without waiting for it: the timer's, the wake's and the
    // launch check's way in.
    void checkSchedule();
    void reloadWidgets();
    void scheduleDesignSave();
    void applyCensus(const WidgetCenterClient::Configurations& answer);
    // Whether the secret store holds a refresh token.
    QCoro::Task<bool> storedRefreshToken() const;
    // The snapshot a successful sync publishes.
    AgendaSnapshot syncedSnapshot(std::vector<AgendaEvent> events, const std::optional<GoogleCalendarMetadata>& metadata);
    QCoro::Task<> failSync(QString error, std::uint64_t account);

    void setSnapshot(AgendaSnapshot snapshot);
    void setMessage(const QString& message);
    void setBusy(bool busy);
    void setSigningIn(bool signingIn);
    void setHasClient(bool hasClient);
    void setSignedIn(bool signedIn);
    void setCalendars(std::vector<GoogleCalendarChoice> calendars);
    void setNeedsCalendarPermission(bool needs);
    void setAppliedPreferences(const WidgetPreferences& preferences);
    void setDesignError(const QString& error);
    void setLaunchesAtLogin(bool launches);
    void setWidgetCount(std::optional<int> count);
    void setLegacyWidgetCount(int count);
    void setWidgetCheckError(const QString& error);

    Services services_;
    AgendaSnapshot snapshot_;
    QString message_;
    bool busy_ = false;
    bool signingIn_ = false;
    bool hasClient_ = false;
    bool signedIn_ = false;
    std::vector<GoogleCalendarChoice> calendars_;
    bool needsCalendarPermission_ = false;
    WidgetPreferences widgetPreferences_;
    WidgetPreferences appliedPreferences_;
    QString designError_;
    std::optional<int> widgetCount_;
    int legacyWidgetCount_ = 0;
    QString widgetCheckError_;
    QString calendarID_;
    bool launchesAtLogin_ = false;

    GoogleConnection connection_;
    QTimer timer_;
    Moment lastAutomaticAttempt_ = GoogleConnection::distantPast;
    QTimer designSaveTimer_;
    bool previewMode_ = false;
    bool started_ = false;
    // Counts the ends of the signed-in account (disconnects, imports, sign-ins): an answer
    // asked for under an earlier account is not shown.
    std::uint64_t account_ = 0;
};
