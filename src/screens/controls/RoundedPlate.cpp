/*
 * Fills its whole rectangle with a rounded shape in the quaternary fill, computed from the palette
 * on every paint, so it follows palette changes.
 */
#include "RoundedPlate.h"

#include <QPainter>

#include "ScreenColors.h"

RoundedPlate::RoundedPlate(double radius, double opacity, QWidget* parent)
    : QWidget(parent), radius_(radius), opacity_(opacity)
{
}

void RoundedPlate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ScreenColors::quaternaryFill(palette(), opacity_));
    painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
}
