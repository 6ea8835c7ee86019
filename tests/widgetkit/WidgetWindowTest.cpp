#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolTip>

#include "OffscreenApplicationTest.h"
#include "SceneWidget.h"
#include "WidgetWindow.h"

namespace {

using WidgetWindowTest = OffscreenApplicationTest;

viewkit::Scene sceneWithTooltip(const std::string& text)
{
    viewkit::Scene scene;
    scene.size = {164, 164};
    scene.tooltips.push_back(viewkit::TooltipRegion{{0, 0, 164, 164}, text});
    return scene;
}

// The pointer rests on a widget window that is not the active one (widgets never take the
// focus; the last one clicked may hold it).
TEST_F(WidgetWindowTest, TooltipsShowOnWindowsThatAreNotActive)
{
    WidgetWindow clicked;
    WidgetWindow other;
    clicked.showScene(sceneWithTooltip("clicked"), viewkit::Color::white());
    other.showScene(sceneWithTooltip("Quarterly roadmap with Ada"), viewkit::Color::white());
    clicked.move(0, 0);
    other.move(300, 0);
    clicked.show();
    other.show();
    clicked.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&clicked));

    auto* scene = other.findChild<viewkit::SceneWidget*>();
    ASSERT_TRUE(scene);
    QTest::mouseMove(scene, QPoint(80, 80));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000)) << "no tooltip";
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Quarterly roadmap with Ada"));
}

} // namespace
