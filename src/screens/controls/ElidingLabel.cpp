/*
 * Draws a plain one-line label's text cut to its contents width, while text() keeps the whole
 * string. Size hints come from the whole text and the font's line height, and the tooltip shows
 * the whole text only when it is cut.
 */
#include "ElidingLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // The ignored horizontal policy lets layouts shrink the label below its text width, which is
    // what makes eliding happen; the fixed vertical policy keeps it one line high.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QString ElidingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidingLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(text()), fontMetrics().height())
        .grownBy(margins);
}

QSize ElidingLabel::minimumSizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")), fontMetrics().height())
        .grownBy(contentsMargins());
}

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

bool ElidingLabel::event(QEvent* event)
{
    // The whole text of a cut one, under the pointer.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // This branch runs only while no tooltip is set, so a tooltip given by the caller keeps
        // the base behaviour.
        const auto* help = static_cast<QHelpEvent*>(event);
        if (isElided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        // Returning true marks the tooltip event as handled whether it was shown or hidden, so the
        // base class never processes it.
        return true;
    }
    return QLabel::event(event);
}
