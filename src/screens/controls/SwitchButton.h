#pragma once

#include <QAbstractButton>

// An on/off switch: a rounded track filled with the accent colour while on, with a round
// knob that sits at the end of its state. It is a checkable button (Space toggles it,
// `toggled` reports each change, `clicked` only the user's) and draws no text of its
// own: a form row puts its label beside it and names it for accessibility.
class SwitchButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SwitchButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};
