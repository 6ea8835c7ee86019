#include "ProminentButton.h"

#include <QPainter>

#include "ScreenColors.h"
#include "ScreenFonts.h"

// Paints a push button as a rounded plate filled with the palette's accent, with centred white
// text; the Size value sets both the padding in sizeHint and the corner radius.
ProminentButton::ProminentButton(const QString& text, Size size, QWidget* parent)
    : QPushButton(text, parent), size_(size)
{
    setFont(ScreenFonts::system(13, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ProminentButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const bool large = size_ == Size::large;
    // The padding is 32 by 16 points for the large size and 22 by 10 for the regular one, so a
    // text 60 points wide gives a button 92 or 82 points wide.
    return {metrics.horizontalAdvance(text()) + (large ? 32 : 22), metrics.height() + (large ? 16 : 10)};
}

void ProminentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor plate = ScreenColors::accent(palette());
    // Disabled takes precedence over pressed: a disabled plate is only made translucent and is
    // never darkened.
    if (!isEnabled())
        plate.setAlphaF(0.4f);
    else if (isDown())
        plate = plate.darker(120);
    const QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const double radius = size_ == Size::large ? 7 : 5.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawRoundedRect(area, radius, radius);
    if (hasFocus()) {
        QColor ring = ScreenColors::accent(palette());
        ring.setAlphaF(0.5f);
        painter.setPen(QPen(ring, 2.5));
        painter.setBrush(Qt::NoBrush);
        // The ring is drawn half a point outside the plate with a radius one point larger, so that
        // it follows the plate's edge.
        painter.drawRoundedRect(area.adjusted(-0.5, -0.5, 0.5, 0.5), radius + 1, radius + 1);
    }
    QColor ink(Qt::white);
    if (!isEnabled())
        ink.setAlphaF(0.75f);
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}
