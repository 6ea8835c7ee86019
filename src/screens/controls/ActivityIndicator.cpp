/*
 * Draws a faint ring with a turning arc, moved by a timer that runs only while the widget is
 * shown. Each 40 ms tick advances the arc by 12 degrees and repaints, so one full turn takes 30
 * ticks, or 1.2 seconds.
 */
#include "ActivityIndicator.h"

#include <QPainter>

#include "ScreenColors.h"

ActivityIndicator::ActivityIndicator(const QString& accessibleName, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(accessibleName);
    setFixedSize(sizeHint());
    timer_.setInterval(40);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The modulo keeps the angle in steps of 12 from 0 to 348, so it wraps and never grows
        // without bound.
        angle_ = (angle_ + 12) % 360;
        update();
    });
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(ScreenColors::quaternaryFill(palette(), 1.5), 2));
    painter.drawEllipse(ring);
    QPen arc(ScreenColors::secondaryText(palette()), 2);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // Qt counts angles counter-clockwise in sixteenths of a degree.
    painter.drawArc(ring, -angle_ * 16, 100 * 16);
}

void ActivityIndicator::showEvent(QShowEvent* event)
{
    timer_.start();
    QWidget::showEvent(event);
}

void ActivityIndicator::hideEvent(QHideEvent* event)
{
    timer_.stop();
    QWidget::hideEvent(event);
}
