/*
 * Shows the text with its shortcut marks removed and keeps the given text as the accessible name.
 * sizeHint never goes below the style's own hint, and it widens that hint to the text plus 24
 * points and the line height plus 12.
 */
#include "PushButton.h"

#include <QFontMetrics>

#include "ScreenFonts.h"
#include "ScreenText.h"

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setFont(ScreenFonts::body());
    setPlainText(text);
}

void PushButton::setPlainText(const QString& text)
{
    setText(withoutShortcutMarks(text));
    setAccessibleName(text);
    updateGeometry();
}

QSize PushButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize base = QPushButton::sizeHint();
    return {std::max(base.width(), metrics.horizontalAdvance(plainText()) + 24),
            std::max(base.height(), metrics.height() + 12)};
}
