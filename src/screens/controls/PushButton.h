#pragma once

#include <QPushButton>

// A push button of the screens: its text shown as given (an ampersand is a character, not
// a shortcut mark), with room around the text for the screens' point-sized fonts, and
// its text as its accessible name.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);

    // Shows `text` as given.
    void setPlainText(const QString& text);
    QString plainText() const { return accessibleName(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
