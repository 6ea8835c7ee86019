/*
 * Paints the switch entirely itself: a rounded track centred in the widget, filled with the accent
 * while checked, a focus ring around it, and a white knob at the track's right end while checked.
 * Checking, keys and clicks come from QAbstractButton.
 */
#include "SwitchButton.h"

#include <QPainter>
#include <QPainterPath>

#include "ScreenColors.h"

namespace {

// The small switch: 28 × 16 points, the knob 2 points inside the track.
constexpr int trackWidth = 28;
constexpr int trackHeight = 16;
constexpr double knobInset = 2;

} // namespace

SwitchButton::SwitchButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SwitchButton::sizeHint() const
{
    // Room for the focus ring around the track.
    return {trackWidth + 4, trackHeight + 4};
}

bool SwitchButton::hitButton(const QPoint& position) const
{
    // The whole widget, including the margin around the track, takes clicks.
    return rect().contains(position);
}

void SwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    // Centred: at the 32 × 20 size hint the track sits 2 in from each edge, the room the focus
    // ring uses.
    const QRectF track((width() - trackWidth) / 2.0, (height() - trackHeight) / 2.0, trackWidth, trackHeight);
    const double radius = trackHeight / 2.0;
    const QPalette& colors = palette();
    const QColor on = ScreenColors::accent(colors);
    const QColor off = ScreenColors::isDark(colors) ? QColor(255, 255, 255, 56) : QColor(0, 0, 0, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? on : off);
    painter.drawRoundedRect(track, radius, radius);
    if (hasFocus()) {
        QColor ring = on;
        ring.setAlphaF(0.5f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1.5, radius + 1.5);
    }
    // The knob is 16 − 4 = 12 across; while checked, its left edge is the track's right minus 14.
    const double knob = trackHeight - 2 * knobInset;
    const double x = isChecked() ? track.right() - knobInset - knob : track.left() + knobInset;
    const QRectF knobRect(x, track.top() + knobInset, knob, knob);
    painter.setPen(QPen(QColor(0, 0, 0, 30), 0.5));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(knobRect);
}
