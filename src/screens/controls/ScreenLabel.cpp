/*
 * Builds the plain-text labels of the screens: secondary is wrapping with the placeholder-text
 * role as its ink, and title is a separate, unwrapped label.
 */
#include "ScreenLabel.h"

namespace ScreenLabel {

QLabel* wrapping(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

QLabel* secondary(const QString& text, const QFont& font, QWidget* parent)
{
    QLabel* label = wrapping(text, font, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLabel* title(const QString& text, QFont font, QWidget* parent)
{
    // The font arrives by value, so only this label's copy becomes semibold.
    font.setWeight(QFont::DemiBold);
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

} // namespace ScreenLabel
