// What the application costs a user: the time from its start (the state object, the tray
// item, the main window) until the main window is first painted, with onboarding and with
// the design gallery; and a minute of idling in the tray, with the main window closed or
// open on the gallery (CPU time and resident memory).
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
#include <QTimer>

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

// First argument: 0 the tray item only, 1 the main window open on the gallery too. Second:
// the seconds the application has run before the minute: 5, the first minute after its
// start, or 65, a minute later. In the first minute Qt's font cache still wakes the
// application every ten seconds to age the fonts that start-up used; a minute later it is
// quiet, and only the application's own timers remain. The time reported is the CPU time
// the process used in the minute.
void IdleMinute(benchmark::State& state)
{
    auto app = application(true);
    app->start();
    if (state.range(0) == 0)
        app->window(VelotideApp::agendaWindow)->close();
    for (int i = 0; i < 20; ++i)
        settle();
    // What start-up left for the event loop (the launch check, the first paints, answers
    // on the bus) is done before the minute begins.
    runFor(static_cast<int>(state.range(1)) * 1000);
    for (auto _ : state)
        runFor(60000);
    state.counters["rss_MB"] = bench_support::residentMegabytes();
    state.SetLabel(std::string(state.range(0) == 0 ? "tray only" : "gallery open") +
                   (state.range(1) < 60 ? ", first minute" : ", second minute"));
}
BENCHMARK(IdleMinute)->ArgsProduct({{0, 1}, {5, 65}})->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    bench_support::runInOwnSession(VELOTIDE_SESSION_SCRIPT, argc, argv);
    bench_support::useOffscreenUnlessChosen();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("velotide"));
    QCoreApplication::setApplicationName(QStringLiteral("velotide"));
    return bench_support::runBenchmarks(argc, argv);
}
