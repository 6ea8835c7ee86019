// What the widget does on every request: read and decode both shared files; and the
// day queries every layout asks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AgendaCache.h"
#include "AgendaCodec.h"
#include "PageFaults.h"
#include "WidgetPreferencesStore.h"

namespace {

// Two weeks of 300 events in the current zone, with the optional fields real events carry.
AgendaSnapshot twoWeeks()
{
    const auto cal = Calendar::inZone("Europe/Berlin");
    const auto monday = cal.date(2026, 3, 2);
    AgendaSnapshot s;
    s.timeZoneID = "Europe/Berlin";
    s.connected = true;
    s.source = "google";
    s.fetchedAt = monday + 3600.5;
    s.coverageStart = monday;
    s.coverageEnd = cal.addingDays(14, monday);
    s.calendarID = "primary";
    s.accountID = "ada@example.com";
    s.calendarName = "Work";
    for (int i = 0; i < 300; ++i) {
        AgendaEvent e;
        e.id = "event-" + std::to_string(i) + "-8d1c2f0e9a";
        e.title = "Meeting number " + std::to_string(i) + " about the launch plan";
        e.start = cal.addingDays(i % 14, monday) + 7 * 3600 + (i * 1931 % 43200) + 0.25;
        e.end = e.start + 1800 + (i % 5) * 900;
        e.allDay = i % 25 == 0;
        e.url = "https://calendar.example.com/calendar/event?eid=" + std::to_string(i);
        if (i % 3 == 0)
            e.joinURL = "https://meet.example.com/abc-defg-" + std::to_string(i);
        e.colorHex = "#039BE5";
        e.colorID = std::to_string(i % 11 + 1);
        e.responseStatus = "accepted";
        s.events.push_back(std::move(e));
    }
    return s;
}

WidgetPreferences twentyDesigns()
{
    WidgetPreferences p;
    for (int i = 0; i < 20; ++i) {
        WidgetDesign d;
        d.id = "2b7c4f8e-0000-4000-8000-" + std::to_string(100000000000 + i);
        d.name = "Design " + std::to_string(i);
        d.style = static_cast<AgendaStyle>(i % 6);
        p.designs.push_back(d);
    }
    p.defaultDesignID = p.designs[3].id;
    return p;
}

// Points the shared folder at a temporary folder holding both files.
class SharedFiles {
public:
    SharedFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velotide-bench-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        AgendaCache::save(twoWeeks());
        WidgetPreferencesStore::save(twentyDesigns());
    }
    ~SharedFiles() { std::filesystem::remove_all(dir_); }

private:
    std::filesystem::path dir_;
};

void ReadBothSharedFiles(benchmark::State& state)
{
    SharedFiles files;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state) {
        auto snapshot = AgendaCache::read();
        auto designs = WidgetPreferencesStore::load();
        benchmark::DoNotOptimize(snapshot);
        benchmark::DoNotOptimize(designs);
    }
}
BENCHMARK(ReadBothSharedFiles)->Unit(benchmark::kMicrosecond);

void DayEvents(benchmark::State& state)
{
    const auto s = twoWeeks();
    const auto day = Calendar::inZone("Europe/Berlin").date(2026, 3, 4, 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.dayEvents(day));
}
BENCHMARK(DayEvents)->Unit(benchmark::kMicrosecond);

void Remaining(benchmark::State& state)
{
    const auto s = twoWeeks();
    const auto at = Calendar::inZone("Europe/Berlin").date(2026, 3, 4, 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.remaining(at, true));
}
BENCHMARK(Remaining)->Unit(benchmark::kMicrosecond);

// The two halves of the request on their own.
void ReadAgendaFile(benchmark::State& state)
{
    SharedFiles files;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(AgendaCache::read());
}
BENCHMARK(ReadAgendaFile)->Unit(benchmark::kMicrosecond);

// The agenda file's text to a snapshot and back, without the file.
void DecodeAgenda(benchmark::State& state)
{
    const std::string bytes = AgendaCodec::encode(twoWeeks());
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(AgendaCodec::decode(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeAgenda)->Unit(benchmark::kMicrosecond);

void EncodeAgenda(benchmark::State& state)
{
    const AgendaSnapshot snapshot = twoWeeks();
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(AgendaCodec::encode(snapshot));
}
BENCHMARK(EncodeAgenda)->Unit(benchmark::kMicrosecond);

void ReadDesignsFile(benchmark::State& state)
{
    SharedFiles files;
    const bench_support::PageFaultCounter faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(WidgetPreferencesStore::load());
}
BENCHMARK(ReadDesignsFile)->Unit(benchmark::kMicrosecond);

} // namespace
