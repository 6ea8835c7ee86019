#pragma once

#include <QFont>
#include <QLabel>

// The text labels of the screens. Their texts are plain (a message from a server is never
// read as markup) and wrap onto as many lines as they need.
namespace ScreenLabel {

// `text` in `font`, in the primary ink.
QLabel* wrapping(const QString& text, const QFont& font, QWidget* parent);
// `text` in `font`, in the secondary ink (the palette's placeholder text).
QLabel* secondary(const QString& text, const QFont& font, QWidget* parent);
// A screen's title: `text` in `font` at semibold weight, on one line.
QLabel* title(const QString& text, QFont font, QWidget* parent);

} // namespace ScreenLabel
