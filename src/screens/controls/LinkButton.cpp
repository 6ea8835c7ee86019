/*
 * Paints a flat push button as link-coloured text, with an underline only while it has the
 * keyboard focus. The accessible name keeps the text as given, and plainText returns it for
 * drawing and sizing, while the button's own text has its shortcut marks removed.
 */
#include "LinkButton.h"

#include <QPainter>

#include "ScreenText.h"

LinkButton::LinkButton(const QString& text, QWidget* parent) : QPushButton(withoutShortcutMarks(text), parent)
{
    setAccessibleName(text);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LinkButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(plainText()) + 2, metrics.height() + 2};
}

void LinkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Link);
    if (isDown())
        ink = ink.darker(130);
    painter.setPen(ink);
    painter.setFont(font());
    const QRect area = rect().adjusted(1, 0, -1, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, plainText());
    if (hasFocus()) {
        const QFontMetrics metrics(font());
        // The focus line sits two points below the text's vertical middle plus half its ascent,
        // and it spans the width of the text.
        const int y = area.center().y() + metrics.ascent() / 2 + 2;
        painter.drawLine(area.left(), y, area.left() + metrics.horizontalAdvance(plainText()), y);
    }
}
