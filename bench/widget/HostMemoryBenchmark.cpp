// What the widget host costs in memory: the host program running with no widget placed
// (it then shows its window for adding one) and with one widget of the largest size
// showing a busy agenda, its private dirty memory (what
// it alone keeps in memory: heaps, pictures, caches) and its resident set (which counts
// the pages it shares with other Qt programs too), read after the first entry is shown
// and the host has idled a while.
//
// The host reaches the session bus, so the program runs itself in a desktop session of
// its own (tests/google/run-isolated.sh: a private bus, temporary data and settings
// folders) and starts the host there. The host draws offscreen unless a platform is
// chosen (QT_QPA_PLATFORM=xcb under Xvfb draws through an X server instead, whose window
// pixels the host shares with the server rather than keeping them to itself).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <fstream>
#include <map>
#include <string>

#include "AgendaCache.h"
#include "BusyAgenda.h"
#include "OwnSession.h"
#include "PlacedWidgetStore.h"
#include "RunBenchmarks.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// The fields of /proc/PID/smaps_rollup, in kB.
std::map<std::string, double> memoryOf(qint64 pid)
{
    std::map<std::string, double> fields;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos || line.find("kB") == std::string::npos)
            continue;
        fields[line.substr(0, colon)] = std::stod(line.substr(colon + 1));
    }
    return fields;
}

// The host's output of `arguments` (a command to the running host), or nothing on failure.
QByteArray ask(const QStringList& arguments)
{
    QProcess command;
    command.start(QStringLiteral(VELOTIDE_WIDGET_HOST), arguments);
    if (!command.waitForFinished(10000) || command.exitCode() != 0)
        return {};
    return command.readAllStandardOutput();
}

// Whether every widget of the running host shows an entry of its timeline.
bool entriesShown()
{
    const auto described = QJsonDocument::fromJson(ask({QStringLiteral("describe")}));
    if (!described.isArray())
        return false;
    for (const auto& widget : described.array())
        if (widget.toObject()[QStringLiteral("placeholder")].toBool(true))
            return false;
    return true;
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Writes the host's program and its widget extension back to the disk: pages of a file
// written a moment ago (by the build) count as the private dirty memory of a process that
// maps it until then, which no installed program has.
void writeBack(const char* file)
{
    const int descriptor = ::open(file, O_RDONLY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Argument: the widgets placed (0 or 1). The time reported is from the host's start until
// its widget shows its first entry (until it answers, without one).
void HostMemory(benchmark::State& state)
{
    writeBack(VELOTIDE_WIDGET_HOST);
    writeBack(VELOTIDE_WIDGET_EXTENSION);
    const auto now = Moment::now();
    AgendaCache::save(testing_support::busyAgenda(now));
    // The widgets of this case alone: none placed yet, and a host that has run before (on
    // its first run the host places a large widget by itself).
    {
        PlacedWidgetStore store;
        store.setInitialized();
        store.setWidgets({});
    }
    if (state.range(0) == 1 && ask({QStringLiteral("place"), QStringLiteral("--family"), QStringLiteral("systemExtraLarge")}).isEmpty()) {
        state.SkipWithError("The widget could not be placed.");
        return;
    }
    std::map<std::string, double> memory;
    for (auto _ : state) {
        QProcess host;
        host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        host.start(QStringLiteral(VELOTIDE_WIDGET_HOST), {QStringLiteral("run")});
        if (!host.waitForStarted()) {
            state.SkipWithError("The host did not start.");
            return;
        }
        while (!entriesShown() && clock.elapsed() < 30000)
            QThread::msleep(20);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        // What the first minutes of running add, the host's ticks and timers, comes in the
        // first seconds: a few seconds of idling before the reading.
        runFor(5000);
        memory = memoryOf(host.processId());
        host.terminate();
        host.waitForFinished();
    }
    state.counters["private_dirty_MB"] = memory["Private_Dirty"] / 1024;
    state.counters["rss_MB"] = memory["Rss"] / 1024;
    state.counters["pss_MB"] = memory["Pss"] / 1024;
    state.SetLabel(state.range(0) == 0 ? "no widget, the window for adding one" : "one extra-large widget");
}
BENCHMARK(HostMemory)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench_support::runInOwnSession(VELOTIDE_SESSION_SCRIPT, argc, argv);
    ::setenv("TZ", "Europe/Berlin", 1);
    bench_support::useOffscreenUnlessChosen();
    QCoreApplication application(argc, argv);
    return bench_support::runBenchmarks(argc, argv);
}
