#pragma once

#include <QPushButton>

// The one button of a screen that takes the user on: white text on a rounded plate of the
// brand's accent, paler while disabled. It is a push button in every other respect (Space
// and, as the default button, Return press it; its text is its accessible name). The large
// size is the one of a bottom bar and of a screen's main action.
class ProminentButton : public QPushButton {
    Q_OBJECT

public:
    enum class Size { regular, large };

    explicit ProminentButton(const QString& text, Size size = Size::regular, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Size size_;
};
