// What the application's state object costs: one whole sync of a busy account (500
// events, from the call to the saved file and the widgets' reload request), and a minute
// of idling with its 15-second schedule ticking.
//
// The model reaches the Secret Service and the session bus, so the program runs itself in
// a desktop session of its own (a private bus with an unlocked keyring, temporary data
// and settings folders). The Google stand-in runs in a process of its own (this program,
// started with --serve, see GoogleStandIn.h), so the CPU time measured is the
// application's alone.
#include <benchmark/benchmark.h>

#include "RunBenchmarks.h"

#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTimer>

#include "AgendaCache.h"
#include "AgendaModel.h"
#include "Calendar.h"
#include "GoogleStandIn.h"
#include "OwnSession.h"
#include "ResidentMemory.h"

namespace {

const Moment monday = Calendar::inZone("Europe/Berlin").date(2026, 3, 2);

// Runs the event loop for `milliseconds`.
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `task` has ended.
void finish(QCoro::Task<> task)
{
    QEventLoop loop;
    bool done = false;
    [](QCoro::Task<> operation, bool& ended, QEventLoop& waiting) -> QCoro::Task<> {
        co_await std::move(operation);
        ended = true;
        waiting.quit();
    }(std::move(task), done, loop);
    if (!done)
        loop.exec();
}

// A signed-in user of the stand-in Google, with the desktop's own services but the clock.
class SignedInUser {
public:
    SignedInUser()
    {
        services.endpoints = GoogleStandIn::start(stand_in_);
        services.credentials = CredentialStore("app.velotide.Quendle.Google.Benchmark");
        // The secret store is written asynchronously: each save ends before the next.
        finish(services.credentials.save(GoogleClient{"1-bench.apps.googleusercontent.com", "secret"},
                                         CredentialStore::clientAccount));
        finish(services.credentials.save(std::string("1//benchmark"), CredentialStore::refreshAccount));
        finish(services.credentials.save(std::string("https://www.googleapis.com/auth/calendar.readonly"),
                                         CredentialStore::scopesAccount));
        services.now = [] { return monday + 3 * 86400 + 10 * 3600; };
        services.wake = std::make_shared<WakeSource>();
    }
    ~SignedInUser() { GoogleStandIn::stop(stand_in_); }

    AgendaServices services;

private:
    QProcess stand_in_;
};

void WholeSync(benchmark::State& state)
{
    SignedInUser user;
    AgendaModel model(user.services);
    std::int64_t requests = 0, tokenRequests = 0;
    QObject::connect(&model.connection().network(), &QNetworkAccessManager::finished, &model, [&](QNetworkReply* reply) {
        ++requests;
        tokenRequests += GoogleStandIn::isTokenRequest(*reply);
    });
    // The sign-in is read from the secret store; the launch check then syncs, with the
    // token refresh.
    finish(model.whenStarted());
    runFor(100);
    while (model.busy())
        runFor(10);
    state.counters["first_sync_token_requests"] = static_cast<double>(tokenRequests);
    requests = tokenRequests = 0;
    for (auto _ : state)
        finish(model.sync());
    if (model.snapshot().events.empty() || !model.message().isEmpty()) {
        state.SkipWithError("The sync failed.");
        return;
    }
    state.counters["requests"] = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kAvgIterations);
    state.counters["token_requests"]
        = benchmark::Counter(static_cast<double>(tokenRequests), benchmark::Counter::kAvgIterations);
    state.counters["events"] = static_cast<double>(model.snapshot().events.size());
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(*AgendaCache::location())) / 1024;
}
BENCHMARK(WholeSync)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// A minute of the running application with nothing due: the schedule ticks four times.
// The time reported is the CPU time the process used in that minute.
void IdleMinute(benchmark::State& state)
{
    SignedInUser user;
    user.services.now = &Moment::now;
    AgendaSnapshot synced = AgendaSnapshot::sample(Moment::now());
    synced.source = "google";
    AgendaCache::save(synced);
    AgendaModel model(user.services);
    int ticks = 0;
    for (QTimer* timer : model.findChildren<QTimer*>()) {
        if (timer->interval() == AgendaModel::scheduleIntervalMilliseconds)
            QObject::connect(timer, &QTimer::timeout, [&] { ++ticks; });
    }
    // What start-up left for the event loop (the launch check, answers on the bus) is done
    // before the minute begins.
    runFor(5000);
    ticks = 0;
    for (auto _ : state)
        runFor(60000);
    state.counters["ticks"] = ticks;
    state.counters["rss_MB"] = bench_support::residentMegabytes();
}
BENCHMARK(IdleMinute)->MeasureProcessCPUTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (GoogleStandIn::requested(argc, argv))
        return GoogleStandIn::serve(argc, argv, monday);
    bench_support::runInOwnSession(VELOTIDE_SESSION_SCRIPT, argc, argv);
    ::setenv("TZ", "Europe/Berlin", 1);
    bench_support::useOffscreenUnlessChosen();
    QGuiApplication application(argc, argv);
    return bench_support::runBenchmarks(argc, argv);
}
