// What the design gallery costs a user: one keystroke (or one switch) in the editor until
// the preview card has been painted again, at the largest preview size; and opening the
// gallery window with 20 designs until it has first been painted.
//
// The gallery runs offscreen on a preview state object (the built-in designs, no agenda,
// no secret store, nothing written) with settings in a temporary folder.
#include <benchmark/benchmark.h>

#include "RunBenchmarks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include "AgendaGalleryView.h"
#include "AgendaModel.h"
#include "GalleryPreviewPane.h"
#include "WidgetDesignEditor.h"

namespace {

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A state object of the built-in designs that touches nothing of the user's.
struct PreviewWorld {
    QTemporaryDir folder;
    std::unique_ptr<AgendaModel> model;

    explicit PreviewWorld(std::size_t designs = 3)
    {
        AgendaServices services;
        services.defaults = std::make_shared<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        services.wake = std::make_shared<WakeSource>();
        model = std::make_unique<AgendaModel>(services, true);
        const auto styles = allCases<AgendaStyle>();
        for (std::size_t i = 0; model->widgetPreferences().designs.size() < designs; ++i)
            model->addDesign(styles[i % styles.size()]);
    }
};

// What follows an input event: the event loop lays out and paints what the event changed.
void settle()
{
    QApplication::processEvents();
}

// The week timeline design at the wide size (704 × 344, the largest), shown.
std::unique_ptr<AgendaGalleryView> openAtWide(AgendaModel& model)
{
    auto gallery = std::make_unique<AgendaGalleryView>(model);
    gallery->setSelectedDesignID(QStringLiteral("week"));
    gallery->setPreviewSize(AgendaPreviewSize::wide);
    gallery->resize(1400, 900);
    gallery->show();
    QApplication::processEvents();
    return gallery;
}

void KeystrokeInNameUntilCardRepainted(benchmark::State& state)
{
    PreviewWorld world;
    auto gallery = openAtWide(*world.model);
    QLineEdit* name = gallery->editor()->nameField();
    QWidget* card = gallery->previewPane()->card()->card();
    bool typing = true;
    for (auto _ : state) {
        QTest::keyClick(name, typing ? Qt::Key_A : Qt::Key_Backspace);
        settle();
        // The name is not drawn on the card, which the gallery leaves alone; it is painted
        // again here all the same, as the worst case of a keystroke.
        card->repaint();
        typing = !typing;
    }
}
BENCHMARK(KeystrokeInNameUntilCardRepainted)->Unit(benchmark::kMillisecond);

// A switch that changes what the card draws: the card is laid out again and repainted.
void SwitchUntilCardRepainted(benchmark::State& state)
{
    PreviewWorld world;
    auto gallery = openAtWide(*world.model);
    SwitchButton* weekends = gallery->editor()->weekendsSwitch();
    PaintCounter painted(gallery->previewPane()->card()->card());
    for (auto _ : state) {
        const int before = painted.paints;
        QTest::mouseClick(weekends, Qt::LeftButton);
        while (painted.paints == before)
            settle();
    }
}
BENCHMARK(SwitchUntilCardRepainted)->Unit(benchmark::kMillisecond);

void OpenGalleryWith20DesignsUntilFirstPaint(benchmark::State& state)
{
    PreviewWorld world(20);
    for (auto _ : state) {
        AgendaGalleryView gallery(*world.model);
        gallery.resize(AgendaGalleryView::minimumWidth, AgendaGalleryView::minimumHeight);
        PaintCounter painted(gallery.previewPane()->card()->card());
        gallery.show();
        while (painted.paints == 0)
            QApplication::processEvents();
        state.PauseTiming();
        gallery.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenGalleryWith20DesignsUntilFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    bench_support::useOffscreenUnlessChosen();
    QApplication application(argc, argv);
    return bench_support::runBenchmarks(argc, argv);
}
