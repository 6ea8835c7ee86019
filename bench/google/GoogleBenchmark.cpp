// What a sync costs the application: decoding and mapping a full events page, and a whole
// two-week fetch from a Google stand-in. The stand-in runs in a process of its own (this
// program, started with --serve), so the CPU time measured is the client's alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>
#include <iostream>

#include <QCoreApplication>
#include <QNetworkReply>
#include <QProcess>
#include <QSocketNotifier>

#include "AwaitTask.h"
#include "FakeGoogleServer.h"
#include "GoogleAnswers.h"
#include "GoogleCalendarAPI.h"
#include "GoogleCodec.h"
#include "GoogleConnection.h"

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

// The stand-in for Google: answers the calendar list, the metadata and one events page of
// 500 events; prints its Calendar API base and runs until its input closes.
int serve(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    FakeGoogleServer server;
    const std::string calendars = GoogleAnswers::calendarList(12);
    const std::string metadata = GoogleAnswers::metadata(5);
    const std::string events = GoogleAnswers::eventsPage(500, monday);
    server.setHandler([&](const FakeGoogleServer::Request& r) {
        const auto path = r.path();
        if (path.ends_with("/calendarList"))
            return FakeGoogleServer::Response{200, calendars, {}};
        if (path.ends_with("/events"))
            return FakeGoogleServer::Response{200, events, {}};
        return FakeGoogleServer::Response{200, metadata, {}};
    });
    std::cout << server.endpoints().calendarAPI << std::endl;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[64];
        if (::read(0, buffer, sizeof buffer) <= 0)
            application.quit();
    });
    return application.exec();
}

void TwoWeekSync(benchmark::State& state)
{
    QProcess stand_in;
    stand_in.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve")});
    if (!stand_in.waitForReadyRead(10000)) {
        state.SkipWithError("The Google stand-in did not start.");
        return;
    }
    GoogleEndpoints endpoints;
    endpoints.calendarAPI = stand_in.readLine().trimmed().toStdString();
    GoogleConnection connection(endpoints, CredentialStore("app.velotide.Quendle.Google.Benchmark"),
                                [] { return std::nullopt; });
    // A token already at hand, as during a day of syncs: no refresh, no secret store.
    connection.accessToken = "benchmark-token";
    connection.expires = Moment::now() + 86400;
    std::int64_t requests = 0;
    QObject::connect(&connection.network(), &QNetworkAccessManager::finished, &connection.network(),
                     [&] { ++requests; });

    std::size_t kept = 0;
    for (auto _ : state) {
        const auto choices = testing_support::await(GoogleCalendarAPI::calendars(connection));
        const auto metadata = testing_support::await(GoogleCalendarAPI::metadata(connection, "primary"));
        const auto events = testing_support::await(
            GoogleCalendarAPI::fetch(connection, "primary", metadata.palette(choices.front().backgroundColor), monday + 3600));
        kept = events.size();
    }
    state.counters["requests"] = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kAvgIterations);
    state.counters["events"] = static_cast<double>(kept);
    stand_in.closeWriteChannel();
    stand_in.waitForFinished(5000);
}
BENCHMARK(TwoWeekSync)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("TZ", "Europe/Berlin", 1);
    if (argc > 1 && std::string_view(argv[1]) == "--serve")
        return serve(argc, argv);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
