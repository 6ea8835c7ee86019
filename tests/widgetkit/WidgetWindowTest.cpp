#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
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

// The regions in which a widget was painted.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    QRegion take()
    {
        QCoreApplication::processEvents();
        QRegion all = painted_;
        painted_ = {};
        return all;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion painted_;
};

viewkit::Scene sceneWithLineAt(double y)
{
    viewkit::Scene scene;
    scene.size = {344, 164};
    const auto rectangle = [](viewkit::Rect frame) { return viewkit::ShapeOutline{viewkit::ShapeOutline::Kind::rectangle, frame, 0}; };
    scene.items.emplace_back(viewkit::ShapeItem{rectangle({10, 10, 300, 140}), viewkit::Color::rgb(0.2, 0.4, 0.9), {}, 0});
    scene.items.emplace_back(viewkit::ShapeItem{rectangle({40, y, 60, 1}), viewkit::Color::systemRed(), {}, 0});
    return scene;
}

// The next entry of a timeline mostly shows what the last one did: the window paints again
// only around what changed (the old and the new now line), and nothing at all for a scene
// that paints the same.
TEST_F(WidgetWindowTest, aNewScenePaintsOnlyWhereItDiffers)
{
    WidgetWindow window;
    window.showScene(sceneWithLineAt(50), viewkit::Color::white());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* scene = window.findChild<viewkit::SceneWidget*>();
    ASSERT_TRUE(scene);
    PaintedRegions painted(scene);
    painted.take();

    window.showScene(sceneWithLineAt(60), viewkit::Color::white());
    QRegion region;
    ASSERT_TRUE(QTest::qWaitFor([&] { region += painted.take(); return !region.isEmpty(); }, 3000)) << "nothing painted";
    const QRect bounds = region.boundingRect();
    EXPECT_TRUE(bounds.contains(QRect(40, 50, 60, 11))) << "the old and the new line";
    EXPECT_LE(bounds.width(), 64);
    EXPECT_LE(bounds.height(), 15);

    window.showScene(sceneWithLineAt(60), viewkit::Color::white());
    QTest::qWait(100);
    EXPECT_TRUE(painted.take().isEmpty()) << "an equal scene painted again";
}

} // namespace

