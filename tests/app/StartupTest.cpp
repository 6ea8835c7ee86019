// The state object's start-up: what it reads, the preview model, the calendar choice kept
// in the user defaults and the login item's migration.
#include "ModelFixture.h"

#include <QTimer>

#include "AtomicFile.h"
#include "WidgetPreferencesStore.h"

using namespace model_testing;

namespace {

// An agenda fetched from Google at `fetchedAt`, with one event.
AgendaSnapshot fetchedAgenda(Moment fetchedAt)
{
    AgendaSnapshot s = googleAgenda(fetchedAt, {"a"});
    s.calendarID = "me@example.com";
    return s;
}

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
    storeSignIn(/*calendarScope=*/false);
    loginItem->enabled = true;

    const auto model = makeModel();
    EXPECT_EQ(model->snapshot().source, "google");
    EXPECT_EQ(model->snapshot().calendarID, "me@example.com");
    EXPECT_EQ(model->snapshot().events.size(), 1u);
    EXPECT_EQ(model->widgetPreferences(), customDesigns());
    EXPECT_EQ(model->appliedPreferences(), customDesigns());
    EXPECT_FALSE(model->hasUnappliedDesigns());
    EXPECT_EQ(model->calendarID(), QStringLiteral("team@group"));
    EXPECT_TRUE(model->hasClient());
    EXPECT_TRUE(model->signedIn());
    EXPECT_TRUE(model->needsCalendarPermission()) << "signed in without the calendar scope";
    EXPECT_TRUE(model->launchesAtLogin());
    EXPECT_FALSE(model->busy());
    EXPECT_FALSE(model->signingIn());
    EXPECT_TRUE(model->message().isEmpty());
    EXPECT_TRUE(model->calendars().empty());
    EXPECT_EQ(model->widgetCount(), std::nullopt);
    EXPECT_EQ(widgets->reloads, 1);
    EXPECT_EQ(widgets->censusRequests, 1);
    EXPECT_EQ(activeTimers(*model, 15000), 1);

    // The launch check finds today's sync done after 07:00; the census answers.
    ASSERT_TRUE(waitUntil([&] { return model->widgetCount().has_value(); }));
    runFor(50);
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

    builtIn = client;
    EXPECT_TRUE(makeModel()->hasClient()) << "a client built into the application counts";
}

TEST_F(Startup, AgendaOfAnotherShapeIsLeftAloneUntilTheNextSave)
{
    AtomicFile::write(agendaFile(), R"({"events": 3})");
    const auto model = startedModel();
    EXPECT_FALSE(model->snapshot().connected);
    EXPECT_EQ(model->snapshot().status, "Connect Google Calendar in Velotide.");
    runFor(50);
    EXPECT_EQ(fileText(agendaFile()), R"({"events": 3})");
}

TEST_F(Startup, APreviewModelReadsButNeverWritesOrReachesOut)
{
    AgendaCache::save(fetchedAgenda(now - 600));
    WidgetPreferencesStore::save(customDesigns());
    const std::string designsFile = fileText(*WidgetPreferencesStore::location());
    defaults->setString(UserDefaults::calendarIDKey, QStringLiteral("team@group"));
    storeSignIn();

    const auto model = makeModel(/*preview=*/true);
    EXPECT_TRUE(model->previewMode());
    EXPECT_FALSE(model->snapshot().connected);
    EXPECT_TRUE(model->hasClient());
    EXPECT_FALSE(model->signedIn());
    EXPECT_EQ(model->widgetPreferences(), WidgetPreferences::defaults());
    EXPECT_EQ(model->appliedPreferences(), WidgetPreferences::defaults());
    EXPECT_EQ(model->calendarID(), QStringLiteral("primary"));

    model->setCalendarID(QStringLiteral("other@group"));
    model->checkWidgets();
    WidgetPreferences edited = model->widgetPreferences();
    edited.designs[0].name = "Edited";
    model->setWidgetPreferences(edited);
    EXPECT_TRUE(model->applyDesigns()) << "applied, though nothing is written";
    EXPECT_FALSE(model->hasUnappliedDesigns());
    runFor(800);

    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), QStringLiteral("team@group"));
    EXPECT_EQ(fileText(*WidgetPreferencesStore::location()), designsFile);
    EXPECT_EQ(widgets->reloads, 0);
    EXPECT_EQ(widgets->censusRequests, 0);
    EXPECT_EQ(activeTimers(*model, 15000), 0);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(Startup, TheChosenCalendarIsKeptAtOnceAndReadAtTheNextLaunch)
{
    const auto model = startedModel();
    int changes = 0;
    QObject::connect(model.get(), &AgendaModel::calendarIDChanged, [&] { ++changes; });

    model->setCalendarID(QStringLiteral("team@group"));
    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), QStringLiteral("team@group"));
    model->setCalendarID(QString());
    EXPECT_EQ(defaults->string(UserDefaults::calendarIDKey), QString());
    EXPECT_EQ(changes, 2);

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
    struct Case {
        const char* name;
        bool enabled, installed, migrated, pending, refuseUnregister, refuseRegister;
        int unregistrations, registrations;
        bool migratedAfter, pendingAfter, launchesAfter, fails;
    };
    const Case cases[] = {
        {"from the installed program", true, true, false, false, false, false, 1, 1, true, false, true, false},
        {"from a build folder", true, false, false, false, false, false, 0, 0, false, false, true, false},
        {"already migrated", true, true, true, false, false, false, 0, 0, true, false, true, false},
        {"launch at login off", false, true, false, false, false, false, 0, 0, false, false, false, false},
        {"unregistering refused", true, true, false, false, true, false, 1, 0, false, true, true, true},
        {"registering again refused", true, true, false, false, false, true, 1, 1, false, true, false, true},
        {"left pending by the last launch", false, true, false, true, false, false, 1, 1, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *loginItem = FakeLoginItem{};
        loginItem->enabled = c.enabled;
        loginItem->refuseUnregister = c.refuseUnregister;
        loginItem->refuseRegister = c.refuseRegister;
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
