// Every layout's scene of a busy agenda, compared with the scenes saved in scenes/: what
// the layouts draw stays the same while the code that builds the scenes changes. A change
// that means to alter a layout's drawing saves new scenes with
//     VELOTIDE_SAVE_SCENES=1 ./busy_week_scene_tests
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "BusyAgenda.h"
#include "CalendarWidgetContent.h"
#include "ChromeProbe.h"
#include "SceneJson.h"

using namespace chrome_probe;
using testing_support::busyAgenda;

namespace {

// Monday 9 March 2026, 11:00 in Berlin.
const Moment now = Moment::sinceUnixEpoch(1773050400);

std::string savedScenePath(AgendaStyle style)
{
    return std::string(VELOTIDE_SCENES_DIR) + "/busy-week-" + std::string(caseName(style)) + ".json";
}

TEST(BusyWeekScenes, EveryLayoutDrawsTheSavedScene)
{
    ScopedDefaultLocale english("en_US");
    const bool save = std::getenv("VELOTIDE_SAVE_SCENES") != nullptr;
    for (const AgendaStyle style : allCases<AgendaStyle>()) {
        SCOPED_TRACE(caseName(style));
        const View view = CalendarWidgetContent{style, busyAgenda(now), now, false, WidgetOptions{}};
        const std::string scene = sceneJson(draw(view, {704, 344}));
        if (save) {
            std::ofstream(savedScenePath(style)) << scene;
            continue;
        }
        std::ifstream saved(savedScenePath(style));
        ASSERT_TRUE(saved) << savedScenePath(style);
        std::stringstream text;
        text << saved.rdbuf();
        EXPECT_EQ(scene, text.str());
    }
}

} // namespace
