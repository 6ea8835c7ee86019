// The automatic refresh: the launch check, the timer and the wake source asking for a
// sync that is due once a day after 07:00, retried no sooner than 300 seconds later.
#include "ModelFixture.h"

#include <QTimer>

using namespace model_testing;
using testing_support::local;

namespace {

// Counts the paths that end in "/events", so a test can check how many events fetches were made
// whatever the calendar; {"users/me/calendarList", "calendars/primary",
// "calendars/primary/events"} gives 1.
int eventsRequests(const std::vector<std::string>& paths)
{
    // count_if returns the iterator's difference type, so the result is cast to int to compare
    // with the int literals in EXPECT_EQ.
    return static_cast<int>(std::count_if(paths.begin(), paths.end(), [](const std::string& p) { return p.ends_with("/events"); }));
}

} // namespace

class Schedule : public ModelFixture {};

TEST_F(Schedule, TheLaunchCheckSyncsWhenNothingWasFetchedFromGoogle)
{
    // None of these three has a Google fetch time, and each of them must still lead the launch
    // check to a full sync.
    const std::pair<const char*, std::optional<AgendaSnapshot>> saved[] = {
        {"nothing saved", std::nullopt},
        {"the disconnected agenda", AgendaSnapshot::disconnected()},
        {"the sample week", AgendaSnapshot::sample(now)},
    };
    // The sign-in is stored once; the credential store keeps it for every model made in the loop.
    storeSignIn();
    for (const auto& [name, agenda] : saved) {
        SCOPED_TRACE(name);
        // Removing the file first lets "nothing saved" start without a file even after an earlier
        // case saved one.
        std::filesystem::remove(agendaFile());
        if (agenda)
            AgendaCache::save(*agenda);
        // Requests and reloads are reset so that each case sees only what its own model did.
        server->clearRequests();
        widgets->reloads = 0;

        const auto model = startedModel();
        // The launch sync asks for the calendar list, then the chosen calendar's metadata, then
        // its events, in that order.
        EXPECT_EQ(calendarPaths(), (std::vector<std::string>{"users/me/calendarList", "calendars/primary",
                                                             "calendars/primary/events"}));
        EXPECT_EQ(model->snapshot().source, "google");
        // The fixture's clock stands still, so the fetch time equals `now` exactly.
        EXPECT_EQ(model->snapshot().fetchedAt, now);
        EXPECT_EQ(AgendaCache::read().events.size(), 2u);
        EXPECT_EQ(widgets->reloads, 2) << "at start-up and after the save";
    }
}

TEST_F(Schedule, DueOnceAfterTheMostRecentSevenOClock)
{
    struct Case {
        const char* name;
        Moment lastSuccess;
        Moment check;
        bool due;
    };
    const auto berlin = [](int month, int day, int hour, int minute = 0) {
        return local("Europe/Berlin", 2026, month, day, hour, minute);
    };
    // The due point is the most recent 07:00 local time at or before the check. Checked at 06:30
    // on 4 March, that point is 07:00 on 3 March, so a fetch at 08:00 on 3 March is not due but
    // one at 06:59 is. A check at exactly 07:00 counts as past the point.
    const Case cases[] = {
        {"06:59 today, checked at 07:00:00", berlin(3, 4, 6, 59), berlin(3, 4, 7), true},
        {"07:00:00 today, checked at 18:00", berlin(3, 4, 7), berlin(3, 4, 18), false},
        {"08:00 yesterday, checked at 06:30", berlin(3, 3, 8), berlin(3, 4, 6, 30), false},
        {"06:59 yesterday, checked at 06:30", berlin(3, 3, 6, 59), berlin(3, 4, 6, 30), true},
        // The clocks go forward at 02:00 on 29 March: the night is an hour shorter.
        {"DST morning: 08:00 yesterday, checked at 06:30", berlin(3, 28, 8), berlin(3, 29, 6, 30), false},
        {"DST morning: 08:00 yesterday, checked at 07:00", berlin(3, 28, 8), berlin(3, 29, 7), true},
        {"DST morning: 06:59 today, checked at 07:00", berlin(3, 29, 6, 59), berlin(3, 29, 7), true},
    };
    storeSignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the saved agenda with one fetched at lastSuccess, which the launch
        // check compares against.
        AgendaCache::save(googleAgenda(c.lastSuccess));
        server->clearRequests();
        // The clock is moved before the model is made, so its launch check runs at c.check.
        now = c.check;
        const auto model = startedModel();
        EXPECT_EQ(eventsRequests(calendarPaths()), c.due ? 1 : 0);
        // A check that is not due keeps the saved agenda, so the fetch time stays at the last
        // success.
        EXPECT_EQ(model->snapshot().fetchedAt, c.due ? c.check : c.lastSuccess);
    }
}

TEST_F(Schedule, AFailedAutomaticSyncIsRetriedNoSoonerThan300SecondsLater)
{
    storeSignIn();
    AgendaCache::save(googleAgenda(now - 86400));
    // Every Calendar API request gets 503, so the sync fails at its first request, the calendar
    // list.
    calendarAnswer = [](const Request&) { return Response{503, R"({"error": {"code": 503}})", {}}; };

    const auto model = startedModel();
    ASSERT_EQ(calendarPaths().size(), 1u) << "the launch check tried and failed at the calendar list";
    EXPECT_FALSE(model->message().isEmpty());
    EXPECT_TRUE(model->signedIn());
    EXPECT_EQ(model->snapshot().status, "Sync paused. Open Velotide.");
    EXPECT_EQ(model->snapshot().events.size(), 2u) << "the events stay";
    EXPECT_EQ(model->snapshot().fetchedAt, now - 86400);
    const AgendaSnapshot saved = AgendaCache::read();
    EXPECT_EQ(saved.status, "Sync paused. Open Velotide.");
    EXPECT_EQ(saved.events.size(), 2u);
    EXPECT_EQ(widgets->reloads, 2) << "at start-up, and once after the failure was saved";

    // The clock stands still, so the failed launch attempt happened at `now`, and the retry delay
    // is measured from it.
    const Moment attempt = now;
    server->clearRequests();
    // syncIfDue takes the moment to judge by, so the test can step through time without moving the
    // fixture's clock.
    await(model->syncIfDue(attempt + 299));
    EXPECT_TRUE(calendarPaths().empty()) << "299 seconds after the attempt";
    await(model->syncIfDue(attempt + 300));
    EXPECT_EQ(calendarPaths().size(), 1u) << "300 seconds after the attempt";
    // 599 seconds after the first attempt is only 299 after the retry at +300, so nothing is sent.
    await(model->syncIfDue(attempt + 300 + 299));
    EXPECT_EQ(calendarPaths().size(), 1u) << "the retry moved the attempt's time";

    calendarAnswer = nullptr;
    server->clearRequests();
    // 600 seconds after the first attempt is 300 after the retry, so this sync runs, and the
    // server now answers it.
    now = attempt + 600;
    await(model->syncIfDue(now));
    EXPECT_EQ(model->snapshot().status, "");
    EXPECT_EQ(model->snapshot().fetchedAt, now);
    EXPECT_TRUE(model->message().isEmpty());
}

TEST_F(Schedule, TimerTicksAndWakesAskWithTheCurrentTime)
{
    storeSignIn();
    // A fetch only a minute old gives the launch check nothing to do, so any later sync must come
    // from a tick or a wake.
    AgendaCache::save(googleAgenda(now - 60));
    const auto model = startedModel();
    ASSERT_TRUE(calendarPaths().empty()) << "synced today already";
    QTimer* timer = scheduleTimer(*model);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());

    // Tomorrow morning: the next tick syncs.
    now = now + 86400;
    // The 5 ms interval brings the next tick into the wait, and the tick judges by the fixture's
    // clock, now a day later.
    timer->setInterval(5);
    ASSERT_TRUE(waitUntil([&] { return model->snapshot().fetchedAt == now && !model->busy(); }));
    // With the timer stopped, only the wake below can start the next sync.
    timer->stop();

    // The day after: a wake syncs.
    now = now + 86400;
    emit wake->woke();
    ASSERT_TRUE(waitUntil([&] { return model->snapshot().fetchedAt == now && !model->busy(); }));
    // One events request came from the tick and one from the wake; the launch check made none.
    EXPECT_EQ(eventsRequests(calendarPaths()), 2);
}

TEST_F(Schedule, SignedOutNothingEverSyncs)
{
    AgendaCache::save(googleAgenda(now - 86400));
    // Only the client is stored, with no refresh token, so the model knows a client but is signed
    // out.
    store.save(client, CredentialStore::clientAccount);
    const auto model = startedModel();
    scheduleTimer(*model)->setInterval(5);
    emit wake->woke();
    runFor(100);
    await(model->syncIfDue(now + 3600));
    await(model->sync());
    // requests() holds every request, token requests included, so a token refresh would show here
    // too.
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(model->snapshot().fetchedAt, now - 86400);
}
