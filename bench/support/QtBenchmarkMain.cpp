// The entry point of the benchmarks that draw with Qt: painting and Qt's font metrics need
// a GUI application, offscreen unless the caller chose a platform.
#include <QGuiApplication>

#include "RunBenchmarks.h"

int main(int argc, char** argv)
{
    bench_support::useOffscreenUnlessChosen();
    QGuiApplication application(argc, argv);
    return bench_support::runBenchmarks(argc, argv);
}
