// Every layout's entries of a busy agenda painted by several of Qt's pool threads at once,
// as the widget host paints its widgets while a gallery paints its previews. Each thread
// paints exactly what painting the entries one at a time gives, and none crashes.
#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <vector>

#include "BusyAgenda.h"
#include "CalendarWidgetContent.h"
#include "ChromeProbe.h"
#include "GuiTest.h"
#include "QtTextMeasurer.h"
#include "ScenePainter.h"

using chrome_probe::ScopedDefaultLocale;
using namespace viewkit;

namespace {

// Monday 9 March 2026, 11:00 in Berlin.
const Moment now = Moment::sinceUnixEpoch(1773050400);

// The entries of four hours, one every twenty minutes, of every layout in a wide and a
// tall widget.
std::vector<Scene> everyLayoutsEntries()
{
    ScopedDefaultLocale english("en_US");
    const SharedSnapshot agenda(testing_support::busyAgenda(now));
    const QtTextMeasurer measurer;
    std::vector<Scene> scenes;
    for (const AgendaStyle style : allCases<AgendaStyle>()) {
        for (const Size size : {Size{704, 344}, Size{344, 704}}) {
            for (int entry = 0; entry < 12; ++entry) {
                const View view = CalendarWidgetContent{style, agenda, now + entry * 1200.0, false, WidgetOptions{}};
                scenes.push_back(render(view, size, measurer));
            }
        }
    }
    return scenes;
}

// A fingerprint of each scene's image at `scale`, painted in this thread.
std::vector<std::size_t> painted(const std::vector<Scene>& scenes, double scale, std::size_t first)
{
    std::vector<std::size_t> prints(scenes.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::size_t entry = (first + i) % scenes.size();
        const QImage image = ScenePainter::image(scenes[entry], scale, Color::white());
        prints[entry] = qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
    }
    return prints;
}

using PaintingAcrossThreads = GuiTest;

TEST_F(PaintingAcrossThreads, everyLayoutsEntriesPaintTheSameInSeveralThreadsAtOnce)
{
    const std::vector<Scene> scenes = everyLayoutsEntries();
    constexpr double scales[] = {2, 1};
    // Nothing is painted before: the threads shape the texts and load their glyphs at once.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int jobs = std::max(4, pool.maxThreadCount());
    std::vector<std::vector<std::size_t>> prints(static_cast<std::size_t>(jobs));
    QSemaphore done;
    for (int job = 0; job < jobs; ++job) {
        // Each job starts at another entry, so that the threads paint different texts too.
        pool.start([&, job] {
            const auto j = static_cast<std::size_t>(job);
            prints[j] = painted(scenes, scales[j % 2], j * 7);
            done.release();
        });
    }
    done.acquire(jobs);
    for (std::size_t j = 0; j < prints.size(); ++j) {
        const double scale = scales[j % 2];
        EXPECT_EQ(prints[j], painted(scenes, scale, 0)) << "job " << j << " at scale " << scale;
    }
}

} // namespace
