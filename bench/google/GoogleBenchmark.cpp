// What a sync costs the application: decoding and mapping a full events page, and a whole
// two-week fetch from a Google stand-in. The stand-in runs in a process of its own (this
// program, started with --serve), so the CPU time measured is the client's alone.
#include <benchmark/benchmark.h>

#include "RunBenchmarks.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QNetworkReply>
#include <QProcess>

#include "AwaitTask.h"
#include "GoogleAnswers.h"
#include "GoogleCalendarAPI.h"
#include "GoogleCodec.h"
#include "GoogleConnection.h"
#include "GoogleStandIn.h"

namespace {

const Moment monday = Calendar::inZone("Europe/Berlin").date(2026, 3, 2);

void DecodeAndMapEventsPage(benchmark::State& state)
{
    const auto page = GoogleAnswers::eventsPage(static_cast<int>(state.range(0)), monday);
    const auto zone = Calendar::inZone("Europe/Berlin");
    const auto palette = GoogleCodec::decodeCalendarMetadata(GoogleAnswers::metadata(5)).palette("#9FC6E7");
    std::size_t kept = 0;
    for (auto _ : state) {
        auto decoded = GoogleCodec::decodeEventsPage(page);
        std::vector<AgendaEvent> events;
        for (auto& item : decoded.items) {
            if (auto e = std::move(item).event(zone, &palette))
                events.push_back(std::move(*e));
        }
        kept = events.size();
        benchmark::DoNotOptimize(events.data());
    }
    state.counters["events"] = static_cast<double>(kept);
    state.counters["bytes"] = static_cast<double>(page.size());
}
BENCHMARK(DecodeAndMapEventsPage)->Arg(2500)->Unit(benchmark::kMillisecond);

void TwoWeekSync(benchmark::State& state)
{
    QProcess stand_in;
    GoogleConnection connection(GoogleStandIn::start(stand_in), CredentialStore("app.velotide.Quendle.Google.Benchmark"),
                                [] { return std::nullopt; });
    // A token already at hand, as during a day of syncs: no refresh, no secret store.
    connection.accessToken = GoogleStandIn::accessToken;
    connection.expires = Moment::now() + 3000;
    std::int64_t requests = 0, tokenRequests = 0;
    QObject::connect(&connection.network(), &QNetworkAccessManager::finished, &connection.network(),
                     [&](QNetworkReply* reply) {
                         ++requests;
                         tokenRequests += GoogleStandIn::isTokenRequest(*reply);
                     });

    std::size_t kept = 0;
    for (auto _ : state) {
        const auto choices = testing_support::await(GoogleCalendarAPI::calendars(connection));
        const auto metadata = testing_support::await(GoogleCalendarAPI::metadata(connection, "primary"));
        const auto events = testing_support::await(
            GoogleCalendarAPI::fetch(connection, "primary", metadata.palette(choices.front().backgroundColor), monday + 3600));
        kept = events.size();
    }
    state.counters["requests"] = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kAvgIterations);
    state.counters["token_requests"]
        = benchmark::Counter(static_cast<double>(tokenRequests), benchmark::Counter::kAvgIterations);
    state.counters["events"] = static_cast<double>(kept);
    GoogleStandIn::stop(stand_in);
}
BENCHMARK(TwoWeekSync)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("TZ", "Europe/Berlin", 1);
    if (GoogleStandIn::requested(argc, argv))
        return GoogleStandIn::serve(argc, argv, monday);
    QCoreApplication application(argc, argv);
    return bench_support::runBenchmarks(argc, argv);
}
