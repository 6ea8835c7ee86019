/*
 * A one-point strip filled with the separator colour on each paint; its size policy lets it
 * stretch along its length and stay fixed across it.
 */
#include "Divider.h"

#include <QPainter>

#include "ScreenColors.h"

Divider::Divider(Qt::Orientation orientation, QWidget* parent) : QWidget(parent)
{
    if (orientation == Qt::Vertical) {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void Divider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ScreenColors::separator(palette()));
}
