#pragma once

#include <QPushButton>

// A button drawn as a link: its text in the palette's link colour, no frame, a pointing
// hand under the pointer; it takes the focus from the keyboard like any button (Space
// presses it) and shows a focus line under its text then.
//
//     auto* privacy = new LinkButton(tr("Privacy & data…"));
//     connect(privacy, &QPushButton::clicked, ...);
class LinkButton : public QPushButton {
    Q_OBJECT

public:
    explicit LinkButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
