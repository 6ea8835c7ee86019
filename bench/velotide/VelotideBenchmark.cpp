// What the application costs a user: the time from its start (the state object, the tray
// item, the main window) until the main window is first painted, with onboarding and with
// the design gallery; and a minute of idling in the tray, with the main window closed or
// open on the gallery (CPU time and resident memory), each in a process of its own.
//
// It runs in a desktop session of its own and draws offscreen unless a platform is chosen
// (QT_QPA_PLATFORM=xcb under Xvfb paints through an X server instead). Nobody is signed in
// and no widget host runs, so the numbers are the application's alone.
#include <benchmark/benchmark.h>

#include "RunBenchmarks.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "AgendaModel.h"
#include "OwnSession.h"
#include "ResidentMemory.h"
#include "UserDefaults.h"
#include "VelotideApp.h"

namespace {

// Waits until `widget` has been painted once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }
    void wait()
    {
        if (!painted_)
            loop_.exec();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // After this paint event, as the screen shows it.
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        }
        return false;
    }

private:
    QEventLoop loop_;
    bool painted_ = false;
};

// The application of a user who has completed onboarding or not.
std::unique_ptr<VelotideApp> application(bool onboarded)
{
    UserDefaults().setBoolean(UserDefaults::onboardingCompleteKey, onboarded);
    return std::make_unique<VelotideApp>();
}

// Runs the event loop for `milliseconds`.
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Argument: 0 onboarding, 1 the design gallery.
void StartToFirstPaint(benchmark::State& state)
{
    const bool onboarded = state.range(0) == 1;
    for (auto _ : state) {
        auto app = application(onboarded);
        app->start();
        auto* window = qobject_cast<QMainWindow*>(app->window(VelotideApp::agendaWindow));
        FirstPaint(window->centralWidget()).wait();
        state.PauseTiming();
        app.reset();
        settle();
        state.ResumeTiming();
    }
    state.SetLabel(onboarded ? "gallery" : "onboarding");
}
BENCHMARK(StartToFirstPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The idle minute of an application that has just started in a process of its own:
// `gallery` with the main window open on the gallery (else the tray item only), after
// `secondsBefore` seconds of running. Returns the CPU time the process used in the minute
// (ms) and its resident memory at the end (MB).
std::pair<double, double> idleMinute(bool gallery, int secondsBefore)
{
    auto app = application(true);
    app->start();
    if (!gallery)
        app->window(VelotideApp::agendaWindow)->close();
    for (int i = 0; i < 20; ++i)
        settle();
    // What start-up left for the event loop (the launch check, the first paints, answers
    // on the bus) is done before the minute begins.
    runFor(secondsBefore * 1000);
    const auto cpu = [] {
        timespec time{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = cpu();
    runFor(60000);
    return {cpu() - start, bench_support::residentMegabytes()};
}

// The option that runs one idle minute in this process and prints its figures.
constexpr char idleMinuteOption[] = "--idle-minute=";

// First argument: 0 the tray item only, 1 the main window open on the gallery too. Second:
// the seconds the application has run before the minute: 5, the first minute after its
// start, or 65, a minute later. The first minute still has what start-up leaves to Qt's
// and the desktop libraries' housekeeping (caches let go, idle threads ending); a minute
// later only the application's own timers remain. Each minute runs in a process of its
// own, started for it: after other applications in this one (the cases before it), Qt's
// caches, threads and bus connections would be theirs, not those of a start. The time
// reported is the CPU time that process used in the minute.
void IdleMinute(benchmark::State& state)
{
    const QString option = QString::fromLatin1(idleMinuteOption) + QStringLiteral("%1,%2").arg(state.range(0)).arg(state.range(1));
    double rss = 0;
    for (auto _ : state) {
        QProcess minute;
        minute.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        minute.start(QCoreApplication::applicationFilePath(), {option});
        if (!minute.waitForFinished(static_cast<int>(state.range(1) + 120) * 1000) || minute.exitCode() != 0) {
            state.SkipWithError("The idle minute's process failed.");
            return;
        }
        const QStringList figures = QString::fromLatin1(minute.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        if (figures.size() != 2) {
            state.SkipWithError("The idle minute's process printed no figures.");
            return;
        }
        state.SetIterationTime(figures[0].toDouble() / 1000);
        rss = figures[1].toDouble();
    }
    state.counters["rss_MB"] = rss;
    state.SetLabel(std::string(state.range(0) == 0 ? "tray only" : "gallery open") +
                   (state.range(1) < 60 ? ", first minute" : ", second minute") + ", process CPU time");
}
BENCHMARK(IdleMinute)->ArgsProduct({{0, 1}, {5, 65}})->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// Runs the idle minute that `argument` (the option's value: "gallery,seconds") names and
// prints its CPU time and resident memory.
int runIdleMinute(const QString& argument)
{
    const QStringList values = argument.split(u',');
    if (values.size() != 2)
        return 2;
    const auto [cpu, rss] = idleMinute(values[0] == QLatin1String("1"), values[1].toInt());
    std::printf("%.3f %.3f\n", cpu, rss);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    bench_support::runInOwnSession(VELOTIDE_SESSION_SCRIPT, argc, argv);
    bench_support::useOffscreenUnlessChosen();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("velotide"));
    QCoreApplication::setApplicationName(QStringLiteral("velotide"));
    for (const QString& argument : QCoreApplication::arguments())
        if (argument.startsWith(QLatin1String(idleMinuteOption)))
            return runIdleMinute(argument.mid(static_cast<int>(std::strlen(idleMinuteOption))));
    return bench_support::runBenchmarks(argc, argv);
}
