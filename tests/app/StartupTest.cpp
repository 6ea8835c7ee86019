// The state object's start-up: what it reads, the preview model, the calendar choice kept
// in the user defaults and the login item's migration.
#include "ModelFixture.h"

#include <QProcess>
#include <QTimer>

#include "AtomicFile.h"
#include "WidgetPreferencesStore.h"
#include "XdgAutostartItem.h"

using namespace model_testing;

namespace {

// An agenda fetched from Google at `fetchedAt`, with one event.
AgendaSnapshot fetchedAgenda(Moment fetchedAt)
{
    // Starts from the fixture's googleAgenda with one event, then sets the calendar the snapshot
    // was fetched for.
    AgendaSnapshot s = googleAgenda(fetchedAt, {"a"});
    s.calendarID = "me@example.com";
    return s;
}

// Differs from the defaults in a design name and in the default design, so a test can tell
// preferences read from the file from the built-in ones.
WidgetPreferences customDesigns()
{
    WidgetPreferences p = WidgetPreferences::defaults();
    p.designs[1].name = "Mornings";
    p.defaultDesignID = "week";
    return p;
}

// The model's running timers with `interval`.
int activeTimers(const AgendaModel& model, int interval)
{
    // findChildren sees only the timers parented to the model; the 15000 ms interval picks out the
    // schedule timer.
    int count = 0;
    for (const QTimer* timer : model.findChildren<QTimer*>())
        count += timer->isActive() && timer->interval() == interval;
    return count;
}

} // namespace

class Startup : public ModelFixture {};

TEST_F(Startup, StartsFromWhatIsSavedAndTheSecretStore)
{
    AgendaCache::save(fetchedAgenda(now - 600));
    WidgetPreferencesStore::save(customDesigns());
    defaults->setString(UserDefaults::calendarIDKey, QStringLiteral("team@group"));
    // The stored sign-in lacks the calendar scope, so the model is signed in yet needs calendar
    // permission.
    storeSignIn(/*calendarScope=*/false);
    // The fixture's program is the build-folder path, so the migration leaves this enabled item
    // alone and launch at login reads as on.
    loginItem->enabled = true;

    const auto model = makeModel();
    EXPECT_EQ(model->snapshot().source, "google");
    EXPECT_EQ(model->snapshot().calendarID, "me@example.com");
    EXPECT_EQ(model->snapshot().events.size(), 1u);
    EXPECT_EQ(model->widgetPreferences(), customDesigns());
    EXPECT_EQ(model->appliedPreferences(), customDesigns());
    EXPECT_FALSE(model->hasUnappliedDesigns());
    // The chosen calendar comes from the user defaults, not from the snapshot's calendarID.
    EXPECT_EQ(model->calendarID(), QStringLiteral("team@group"));
    EXPECT_TRUE(model->hasClient());
    EXPECT_TRUE(model->signedIn());
    EXPECT_TRUE(model->needsCalendarPermission()) << "signed in without the calendar scope";
    EXPECT_TRUE(model->launchesAtLogin());
    EXPECT_FALSE(model->busy());
    EXPECT_FALSE(model->signingIn());
    EXPECT_TRUE(model->message().isEmpty());
    // Calendars are listed only by a sync, and none has run.
    EXPECT_TRUE(model->calendars().empty());
    EXPECT_EQ(widgets->reloads, 1);
    EXPECT_EQ(widgets->censusRequests, 1);
    // The schedule timer runs because the user is signed in.
    EXPECT_EQ(activeTimers(*model, 15000), 1);

    // The launch check finds today's sync done after 07:00; the census answers.
    ASSERT_TRUE(waitUntil([&] { return model->widgetCount().has_value(); }));
    // Extra loop time lets any late request or answer arrive before the checks below.
    runFor(50);
    // The fake host's default answer is an empty success, which counts as zero widgets.
    EXPECT_EQ(model->widgetCount(), 0);
    EXPECT_TRUE(calendarRequests().empty());
    EXPECT_EQ(tokenRequests, 0);
}

TEST_F(Startup, WithNothingSavedTheDisconnectedAgendaAndTheBuiltInDesigns)
{
    {
        const auto model = makeModel();
        const AgendaSnapshot& s = model->snapshot();
        EXPECT_FALSE(s.connected);
        EXPECT_EQ(s.status, "Connect Google Calendar in Velotide.");
        EXPECT_EQ(s.fetchedAt, std::nullopt);
        EXPECT_EQ(s.source, std::nullopt);
        // The time zone comes from the TZ variable the fixture sets.
        EXPECT_EQ(s.timeZoneID, "Europe/Berlin");
        EXPECT_EQ(model->widgetPreferences(), WidgetPreferences::defaults());
        EXPECT_EQ(model->calendarID(), QStringLiteral("primary"));
        EXPECT_FALSE(model->hasClient());
        EXPECT_FALSE(model->signedIn());
        EXPECT_FALSE(model->needsCalendarPermission());
        EXPECT_FALSE(model->launchesAtLogin());
        runFor(50);
    }
    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), std::nullopt) << "the initial value is not written back";
    EXPECT_FALSE(std::filesystem::exists(agendaFile())) << "start-up writes no agenda";

    // builtIn gives the services a client without one being stored.
    builtIn = client;
    EXPECT_TRUE(makeModel()->hasClient()) << "a client built into the application counts";
}

TEST_F(Startup, AgendaOfAnotherShapeIsLeftAloneUntilTheNextSave)
{
    // Valid JSON that does not have the shape of an agenda.
    AtomicFile::write(agendaFile(), R"({"events": 3})");
    const auto model = startedModel();
    EXPECT_FALSE(model->snapshot().connected);
    EXPECT_EQ(model->snapshot().status, "Connect Google Calendar in Velotide.");
    // Loop time lets any delayed write land before the file is compared.
    runFor(50);
    EXPECT_EQ(fileText(agendaFile()), R"({"events": 3})");
}

TEST_F(Startup, APreviewModelReadsButNeverWritesOrReachesOut)
{
    AgendaCache::save(fetchedAgenda(now - 600));
    WidgetPreferencesStore::save(customDesigns());
    // The designs file's text is kept, so the test can show later that the preview did not rewrite
    // it.
    const std::string designsFile = fileText(*WidgetPreferencesStore::location());
    defaults->setString(UserDefaults::calendarIDKey, QStringLiteral("team@group"));
    storeSignIn();

    const auto model = makeModel(/*preview=*/true);
    EXPECT_TRUE(model->previewMode());
    // The preview ignores the saved agenda, the designs, the chosen calendar and the sign-in;
    // hasClient is still true from the stored client.
    EXPECT_FALSE(model->snapshot().connected);
    EXPECT_TRUE(model->hasClient());
    EXPECT_FALSE(model->signedIn());
    EXPECT_EQ(model->widgetPreferences(), WidgetPreferences::defaults());
    EXPECT_EQ(model->appliedPreferences(), WidgetPreferences::defaults());
    EXPECT_EQ(model->calendarID(), QStringLiteral("primary"));

    // Each of these calls would write or reach out in an ordinary model.
    model->setCalendarID(QStringLiteral("other@group"));
    model->checkWidgets();
    WidgetPreferences edited = model->widgetPreferences();
    edited.designs[0].name = "Edited";
    model->setWidgetPreferences(edited);
    EXPECT_TRUE(model->applyDesigns()) << "applied, though nothing is written";
    EXPECT_FALSE(model->hasUnappliedDesigns());
    // 800 ms gives any delayed write or queued request time to land before the checks.
    runFor(800);

    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), QStringLiteral("team@group"));
    EXPECT_EQ(fileText(*WidgetPreferencesStore::location()), designsFile);
    EXPECT_EQ(widgets->reloads, 0);
    EXPECT_EQ(widgets->censusRequests, 0);
    // No schedule timer runs in a preview.
    EXPECT_EQ(activeTimers(*model, 15000), 0);
    EXPECT_TRUE(server->requests().empty());
}

// A preview observes nothing, not even the login manager's wakes. The test's session bus
// stands in for the system bus, and dbus-monitor shows the subscriptions that reach it.
TEST_F(Startup, APreviewSubscribesToNoWakes)
{
    const std::string bus = qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString();
    // Without a session bus the test fails instead of being skipped.
    ASSERT_FALSE(bus.empty());
    testing_support::ScopedEnv systemBus("DBUS_SYSTEM_BUS_ADDRESS", bus);
    QProcess monitor;
    monitor.setProcessChannelMode(QProcess::MergedChannels);
    // The match rule selects AddMatch calls, the calls a connection makes to subscribe to signals;
    // each call's text holds its rule, so a subscription to PrepareForSleep shows that name.
    monitor.start(QStringLiteral("dbus-monitor"),
                  {QStringLiteral("--address"), QString::fromStdString(bus),
                   QStringLiteral("type='method_call',interface='org.freedesktop.DBus',member='AddMatch'")});
    QByteArray seen;
    // Reads the monitor's output until `text` appears or 5 seconds pass; all of it is kept in
    // `seen` for the failure messages.
    const auto saw = [&](const char* text) {
        return waitUntil([&] {
            seen += monitor.readAll();
            return seen.contains(text);
        }, 5000);
    };
    // The bus tells a connection that became a monitor that it lost its own name.
    ASSERT_TRUE(saw("NameLost")) << seen.toStdString();

    AgendaServices s = services();
    // With no wake source given, the model watches for wakes on the bus itself, so its
    // subscription reaches the monitor.
    s.wake = nullptr;
    {
        // The preview is made directly, since it has no start-up to wait for, and it is destroyed
        // before the remaining output is read.
        const AgendaModel preview(s, /*preview=*/true);
        runFor(300);
    }
    // Gathers what arrived while the preview lived.
    seen += monitor.readAll();
    EXPECT_FALSE(seen.contains("PrepareForSleep")) << "a preview subscribed to wakes";

    // The application's model does subscribe, where the monitor sees it.
    const auto model = makeModel(s);
    EXPECT_TRUE(saw("PrepareForSleep")) << seen.toStdString();
    // The monitor is ended so that it does not outlive the test.
    monitor.terminate();
    monitor.waitForFinished(5000);
}

TEST_F(Startup, TheChosenCalendarIsKeptAtOnceAndReadAtTheNextLaunch)
{
    const auto model = startedModel();
    int changes = 0;
    QObject::connect(model.get(), &AgendaModel::calendarIDChanged, [&] { ++changes; });

    model->setCalendarID(QStringLiteral("team@group"));
    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), QStringLiteral("team@group"));
    // An empty id is stored as given rather than replaced by primary.
    model->setCalendarID(QString());
    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), QString());
    // Each of the two changes announces calendarIDChanged.
    EXPECT_EQ(changes, 2);

    // A fresh UserDefaults on the same file shows that the value reached the file and is not only
    // held in memory.
    UserDefaults reread(defaults->fileName());
    EXPECT_EQ(reread.string(UserDefaults::calendarIDKey), QString()) << "an empty id is kept as it is";
    EXPECT_EQ(makeModel()->calendarID(), QString());
}

// The login item registered by an earlier version is registered again once from the
// installed program; a migration that took the item away and could not put it back is
// tried again at the next launch.
TEST_F(Startup, LoginItemMigration)
{
    const QString failed = QStringLiteral("Check Launch at login in Settings to finish updating Velotide's background setup.");
    // A case gives the item's starting state, whether the program is the installed one, both
    // migration flags and which calls the item refuses, then the expected unregister and register
    // counts, the flags and launch at login afterwards, and whether the failure message shows.
    struct Case {
        const char* name;
        bool enabled, anotherProgram, installed, migrated, pending, refuseUnregister, refuseRegister;
        int unregistrations, registrations;
        bool migratedAfter, pendingAfter, launchesAfter, fails;
    };
    // Take "registering again refused": the unregister succeeds (1) and the register throws (1),
    // so the item is off, migrated stays false and pending turns true; the last case shows the
    // next launch then unregisters and registers again.
    const Case cases[] = {
        {"from the installed program", true, false, true, false, false, false, false, 1, 1, true, false, true, false},
        {"from a build folder", true, false, false, false, false, false, false, 0, 0, false, false, true, false},
        {"already migrated", true, false, true, true, false, false, false, 0, 0, true, false, true, false},
        {"already migrated, starting another copy", true, true, true, true, false, false, false, 1, 1, true, false, true,
         false},
        {"starting another copy, from a build folder", true, true, false, true, false, false, false, 0, 0, true, false,
         true, false},
        {"launch at login off", false, false, true, false, false, false, false, 0, 0, false, false, false, false},
        {"unregistering refused", true, false, true, false, false, true, false, 1, 0, false, true, true, true},
        {"registering again refused", true, false, true, false, false, false, true, 1, 1, false, true, false, true},
        {"left pending by the last launch", false, false, true, false, true, false, false, 1, 1, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *loginItem = FakeLoginItem{};
        loginItem->enabled = c.enabled;
        loginItem->anotherProgram = c.anotherProgram;
        loginItem->refuseUnregister = c.refuseUnregister;
        loginItem->refuseRegister = c.refuseRegister;
        // The migration runs only from installedProgram; from the build-folder path even an item
        // that starts another copy is left alone.
        program = c.installed ? installedProgram : QStringLiteral("/home/user/build/velotide");
        defaults->setBoolean(UserDefaults::loginItemMigratedKey, c.migrated);
        defaults->setBoolean(UserDefaults::loginItemMigrationPendingKey, c.pending);

        const auto model = makeModel();
        EXPECT_EQ(loginItem->unregistrations, c.unregistrations);
        EXPECT_EQ(loginItem->registrations, c.registrations);
        EXPECT_EQ(defaults->boolean(UserDefaults::loginItemMigratedKey), c.migratedAfter);
        EXPECT_EQ(defaults->boolean(UserDefaults::loginItemMigrationPendingKey), c.pendingAfter);
        EXPECT_EQ(model->launchesAtLogin(), c.launchesAfter);
        EXPECT_EQ(model->message(), c.fails ? failed : QString());
    }
}

// An autostart entry of this application that another copy of it wrote (another build, or
// the copy installed before) starts at login: the installed program registers it again so
// that it starts this one, even after an earlier migration.
TEST_F(Startup, TheMigrationMovesAnEntryOfAnotherCopyToThisProgram)
{
    const QString entry = QString::fromStdString((home_.path() / "autostart" / "velotide.desktop").string());
    for (const bool migratedBefore : {false, true}) {
        SCOPED_TRACE(migratedBefore ? "migrated before" : "never migrated");
        // Writes an entry as another copy would, pointing at a program that is not the installed
        // one.
        XdgAutostartItem(entry, QStringLiteral("/opt/velotide-old/bin/velotide")).registerItem();
        defaults->setBoolean(UserDefaults::loginItemMigratedKey, migratedBefore);
        AgendaServices s = services();
        // A real autostart item on the same entry, for the installed program, so it reads the
        // entry written above as starting another program.
        auto item = std::make_shared<XdgAutostartItem>(entry, installedProgram);
        s.loginItem = item;
        s.program = installedProgram;

        const auto model = makeModel(s);
        EXPECT_TRUE(model->launchesAtLogin());
        EXPECT_FALSE(item->startsAnotherProgram());
        // After the migration, the entry's Exec line names the installed program.
        EXPECT_NE(fileText(entry.toStdString()).find("\nExec=\"/usr/bin/velotide\"\n"), std::string::npos)
            << fileText(entry.toStdString());
        EXPECT_TRUE(defaults->boolean(UserDefaults::loginItemMigratedKey));
        EXPECT_EQ(model->message(), QString());
    }
}

// Settings that cannot be saved are reported as failed saves of the agenda are, and the
// chosen calendar stays the one stored; a settings file too large to read is said once.
TEST_F(Startup, SettingsThatCannotBeSavedSaySo)
{
    // A directory stands where the settings file should be, so replacing it fails with "Is a
    // directory".
    const auto settings = home_.path() / "unwritable.ini";
    std::filesystem::create_directory(settings);
    defaults = std::make_shared<UserDefaults>(QString::fromStdString(settings.string()));
    const auto model = startedModel();
    int announced = 0;
    QObject::connect(model.get(), &AgendaModel::calendarIDChanged, [&] { ++announced; });

    model->setCalendarID(QStringLiteral("team@group"));
    EXPECT_EQ(model->message(),
              QStringLiteral("Could not replace “unwritable.ini”: Is a directory. The change to your settings was not kept."));
    // Nothing was kept, so the model's id falls back to the stored one, primary.
    EXPECT_EQ(model->calendarID(), QStringLiteral("primary")) << "the calendar the next launch reads";
    // calendarIDChanged is announced even though the id is unchanged, so the picker goes back to
    // the kept calendar.
    EXPECT_EQ(announced, 1) << "the picker shows the calendar kept";

    std::filesystem::remove(settings);
    std::string huge = "[General]\ncalendarID=team@group\n";
    // Padding lines are added one at a time; the loop ends at the first size above
    // maximumFileBytes.
    while (huge.size() <= UserDefaults::maximumFileBytes)
        huge += "padding" + std::to_string(huge.size()) + "=x\n";
    AtomicFile::write(settings, huge);
    // A new UserDefaults on the oversized file, which the next model reads at start-up.
    defaults = std::make_shared<UserDefaults>(QString::fromStdString(settings.string()));
    EXPECT_EQ(startedModel()->message(),
              QStringLiteral("Velotide’s settings file was too large to read. It was kept as “unwritable.ini.unreadable”, "
                             "and your settings start from their defaults."));
    // The first model set the oversized file aside and started from the defaults, so the second
    // model has nothing to report.
    EXPECT_EQ(startedModel()->message(), QString()) << "said once";
}
