#include "SceneWidget.h"

#include "SceneInk.h"
#include "ScenePainter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QToolTip>

#include <cmath>

namespace viewkit {

namespace {

bool contains(const Rect& rect, QPointF point)
{
    return point.x() >= rect.x && point.x() < rect.maxX() && point.y() >= rect.y && point.y() < rect.maxY();
}

// The last region under `point`: later regions lie in front.
template <class Region>
const Region* regionAt(const std::vector<Region>& regions, QPointF point)
{
    for (auto it = regions.rbegin(); it != regions.rend(); ++it) {
        if (contains(it->frame, point)) {
            return &*it;
        }
    }
    return nullptr;
}

} // namespace

SceneWidget::SceneWidget(QWidget* parent) : QWidget(parent) {}

void SceneWidget::setScene(Scene scene)
{
    const bool resized = scene.size != scene_.size;
    const std::optional<Rect> changed = SceneInk::changedArea(scene_, scene);
    scene_ = std::move(scene);
    if (resized) {
        updateGeometry();
        update();
    } else if (changed) {
        // The window keeps its pixels elsewhere: only the part around what changed is
        // painted again, with every item that reaches it.
        update(QRectF(changed->x, changed->y, changed->width, changed->height).toAlignedRect());
    }
}

QSize SceneWidget::sizeHint() const
{
    return {static_cast<int>(std::ceil(scene_.size.width)), static_cast<int>(std::ceil(scene_.size.height))};
}

void SceneWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    ScenePainter::paint(painter, scene_, Rect{double(area.x()), double(area.y()), double(area.width()), double(area.height())});
}

void SceneWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (const LinkRegion* link = regionAt(scene_.links, event->position())) {
        emit linkActivated(QString::fromStdString(link->url));
    } else if (scene_.widgetURL && contains({0, 0, scene_.size.width, scene_.size.height}, event->position())) {
        emit linkActivated(QString::fromStdString(*scene_.widgetURL));
    }
}

bool SceneWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const TooltipRegion* tip = regionAt(scene_.tooltips, QPointF(help->pos()))) {
            QToolTip::showText(help->globalPos(), QString::fromStdString(tip->text), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace viewkit
