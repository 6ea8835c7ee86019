#pragma once

#include <QPushButton>

// A button drawn as a link: its text in the palette's link colour, no frame, a pointing
// hand under the pointer; it takes the focus from the keyboard like any button (Space
// presses it) and shows a focus line under its text then. Its text is shown as given (an
// ampersand is a character, not a shortcut mark) and is its accessible name.
//
//     auto* privacy = new LinkButton(tr("Privacy & data…"));
//     connect(privacy, &QPushButton::clicked, ...);
class LinkButton : public QPushButton {
    Q_OBJECT

public:
    explicit LinkButton(const QString& text, QWidget* parent = nullptr);

    // The text as given and shown.
    QString plainText() const { return accessibleName(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
