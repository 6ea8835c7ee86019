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
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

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

// The option that starts an application in this process for an idle minute: it prints a
// line once `secondsBefore` seconds have passed after its start, then idles until ended.
constexpr char idleMinuteOption[] = "--idle-minute=";

// The idle application of a process of its own (the option's value: "gallery,seconds"):
// with the main window open on the gallery, or the tray item only.
int idleApplication(const QString& argument)
{
    const QStringList values = argument.split(u',');
    if (values.size() != 2)
        return 2;
    auto app = application(true);
    app->start();
    if (values[0] != QLatin1String("1"))
        app->window(VelotideApp::agendaWindow)->close();
    for (int i = 0; i < 20; ++i)
        settle();
    // What start-up left for the event loop (the launch check, the first paints, answers
    // on the bus) is done before the minute begins.
    runFor(values[1].toInt() * 1000);
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

// The CPU time that process `pid` has used so far, all its threads, in ms.
double cpuMilliseconds(qint64 pid)
{
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(static_cast<pid_t>(pid), &clock) != 0 || ::clock_gettime(clock, &time) != 0)
        return -1;
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// First argument: 0 the tray item only, 1 the main window open on the gallery too. Second:
// the seconds the application has run before the minute: 5, the first minute after its
// start, or 65, a minute later. The first minute still has what start-up leaves to Qt's
// and the desktop libraries' housekeeping (caches let go, idle threads ending); a minute
// later only the application's own timers remain. Each minute runs in a process of its
// own, started for it: after other applications in this one (the cases before it), Qt's
// caches, threads and bus connections would be theirs, not those of a start. The time
// reported is the CPU time that process used in the minute, read from here: read by the
// process itself at the minute's end, it would count the wake that ends the minute, which
// is the benchmark's, not the application's.
void IdleMinute(benchmark::State& state)
{
    const QString option = QString::fromLatin1(idleMinuteOption) + QStringLiteral("%1,%2").arg(state.range(0)).arg(state.range(1));
    double rss = 0;
    for (auto _ : state) {
        QProcess idle;
        idle.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        idle.start(QCoreApplication::applicationFilePath(), {option});
        if (!idle.waitForReadyRead(static_cast<int>(state.range(1) + 60) * 1000) || !idle.readLine().startsWith("ready")) {
            state.SkipWithError("The idle application did not start.");
            return;
        }
        const double start = cpuMilliseconds(idle.processId());
        QThread::sleep(60);
        const double end = cpuMilliseconds(idle.processId());
        rss = bench_support::residentMegabytes(std::to_string(idle.processId()));
        idle.kill();
        idle.waitForFinished();
        if (start < 0 || end < 0) {
            state.SkipWithError("The idle application's CPU time could not be read.");
            return;
        }
        state.SetIterationTime((end - start) / 1000);
    }
    state.counters["rss_MB"] = rss;
    state.SetLabel(std::string(state.range(0) == 0 ? "tray only" : "gallery open") +
                   (state.range(1) < 60 ? ", first minute" : ", second minute") + ", process CPU time");
}
BENCHMARK(IdleMinute)->ArgsProduct({{0, 1}, {5, 65}})->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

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
            return idleApplication(argument.mid(static_cast<int>(std::strlen(idleMinuteOption))));
    return bench_support::runBenchmarks(argc, argv);
}
