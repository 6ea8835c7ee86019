// Every layout's picture, painted in the bands that a picture is painted in, has exactly the
// pixels of the same picture painted by Qt at once, at every scale a screen has, whole and
// fractional.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "CalendarWidgetContent.h"
#include "GuiTest.h"
#include "LayoutFixtures.h"
#include "PaintedAtOnce.h"
#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"

using namespace viewkit;

namespace {

struct Fixture {
    std::string name;
    Moment date;
    bool sample;
    SharedSnapshot agenda;
};

// The sample week on a Wednesday morning and on a Sunday evening, when the day timeline
// shows the time outside the saved hours, and a busy week.
const std::vector<Fixture>& fixtures()
{
    static const std::vector<Fixture> all = [] {
        const Calendar berlin = Calendar::inZone("Europe/Berlin");
        const Moment wednesday = berlin.date(2026, 3, 4, 10, 30);
        const Moment sunday = berlin.date(2026, 3, 8, 21, 45);
        return std::vector<Fixture>{
            {"sample week", wednesday, true, LayoutFixtures::sampleWeek(wednesday)},
            {"sample Sunday", sunday, true, LayoutFixtures::sampleWeek(sunday)},
            {"busy week", wednesday, false, LayoutFixtures::busyWeek(wednesday, "Europe/Berlin")},
        };
    }();
    return all;
}

class PaintingInBands : public GuiTest, public testing::WithParamInterface<double> {};

TEST_P(PaintingInBands, everyLayoutHasThePixelsOfItsPicturePaintedAtOnce)
{
    const double scale = GetParam();
    const QtTextMeasurer measurer;
    for (const Fixture& fixture : fixtures()) {
        for (const AgendaStyle style : allCases<AgendaStyle>()) {
            for (const Size size : {Size{164, 164}, Size{344, 164}, Size{344, 344}, Size{704, 344}, Size{344, 704}}) {
                SCOPED_TRACE(testing::Message() << fixture.name << ", " << caseName(style) << " at " << size.width << " × " << size.height);
                const View view = View(CalendarWidgetContent{style, fixture.agenda, fixture.date, fixture.sample, WidgetOptions{}}).padding(16);
                const Scene scene = render(view, size, measurer);
                const Color background = scene.containerBackground.value_or(Color::white());
                const QImage banded = ScenePainter::image(scene, scale, background);
                EXPECT_TRUE(banded == paintedAtOnce(scene, scale, background));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PaintingInBands, testing::Values(1.0, 1.25, 1.5, 1.75, 2.0),
                         [](const testing::TestParamInfo<double>& scale) { return "at" + std::to_string(static_cast<int>(scale.param * 100)); });

} // namespace
