#pragma once

#include <QTimer>
#include <QWidget>

// The small spinning arc that says work is under way (a sign-in waiting for the browser,
// a calendar loading). It spins while it is shown and rests while hidden. Its accessible
// name says what it waits for.
class ActivityIndicator : public QWidget {
public:
    explicit ActivityIndicator(const QString& accessibleName, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer_;
    int angle_ = 0;
};
