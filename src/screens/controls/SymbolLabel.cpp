/*
 * Shows a symbol beside a plain text in one colour; each setter that can change colour or size,
 * and each palette, font or enabled change, ends in refresh(), which recolours the text, hands it
 * the widget's font and redraws the symbol at the font's pixel size and weight.
 */
#include "SymbolLabel.h"

#include <QEvent>
#include <QHBoxLayout>

#include "ScreenColors.h"
#include "SymbolIcon.h"

SymbolLabel::SymbolLabel(const QString& symbol, const QString& text, QWidget* parent)
    : QWidget(parent), symbol_(symbol), icon_(new QLabel(this)), text_(new QLabel(text, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    // Aligned to the top so that a wrapped text keeps the symbol level with its first line; the
    // text alone takes the spare width.
    layout->addWidget(icon_, 0, Qt::AlignTop);
    layout->addWidget(text_, 1);
    text_->setTextFormat(Qt::PlainText);
    refresh();
}

void SymbolLabel::setSymbol(const QString& symbol)
{
    if (symbol == symbol_)
        return;
    symbol_ = symbol;
    refresh();
}

void SymbolLabel::setText(const QString& text)
{
    if (text == text_->text())
        return;
    text_->setText(text);
    // No refresh is needed here: the symbol's size depends on the font, not on the text.
    setAccessibleName(text);
}

QString SymbolLabel::text() const
{
    return text_->text();
}

void SymbolLabel::setInk(Ink ink)
{
    // With a colour of its own set, even the same ink clears that colour, so the palette's text
    // colour takes over again.
    if (ink == ink_ && !color_)
        return;
    ink_ = ink;
    color_.reset();
    refresh();
}

void SymbolLabel::setColor(const QColor& color)
{
    if (color_ == color)
        return;
    color_ = color;
    refresh();
}

void SymbolLabel::setWordWrap(bool wrap)
{
    text_->setWordWrap(wrap);
}

void SymbolLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::EnabledChange)
        refresh();
    QWidget::changeEvent(event);
}

QColor SymbolLabel::ink() const
{
    if (color_)
        return *color_;
    return ink_ == Ink::secondary ? ScreenColors::secondaryText(palette()) : ScreenColors::primaryText(palette());
}

void SymbolLabel::refresh()
{
    // A disabled label is always drawn in secondary text, even when it has a colour of its own.
    const QColor color = isEnabled() ? ink() : ScreenColors::secondaryText(palette());
    QPalette textPalette = text_->palette();
    textPalette.setColor(QPalette::WindowText, color);
    text_->setPalette(textPalette);
    text_->setFont(font());
    setAccessibleName(text_->text());
    // A font sized in points has no pixel size (-1), so the symbol then falls back to 13 pixels.
    const double size = font().pixelSize() > 0 ? font().pixelSize() : 13;
    const bool bold = font().weight() >= QFont::DemiBold;
    icon_->setVisible(!symbol_.isEmpty());
    // At a ratio of 1 or less the pixmap is still drawn at 2×.
    icon_->setPixmap(SymbolIcon::pixmap(symbol_, size, color, bold, devicePixelRatioF() > 1 ? devicePixelRatioF() : 2));
    // One line of the text high, so the symbol sits level with the first line.
    icon_->setFixedSize(static_cast<int>(size * 1.15), text_->fontMetrics().height());
    icon_->setAlignment(Qt::AlignCenter);
}
