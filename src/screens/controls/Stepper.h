#pragma once

#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <functional>

// A stepper row: a label showing the current value ("Title lines: 2") and, at the row's
// end, a pair of small buttons that step the value down and up within its range. The
// arrow keys step it too while it has the focus. Its accessible name is the label.
//
//     auto* lines = new Stepper([](int n) { return QString("Title lines: %1").arg(n); });
//     lines->setRange(1, 3);
//     connect(lines, &Stepper::valueChanged, ...);
class Stepper : public QWidget {
    Q_OBJECT

public:
    using Format = std::function<QString(int)>;

    explicit Stepper(Format format, QWidget* parent = nullptr);

    // The range the user can step within; the shown value is not changed by it (a stored
    // value outside the range still shows, and the first step brings it into the range).
    void setRange(int minimum, int maximum);
    // Shows `value` without reporting it.
    void setValue(int value);

    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    QString text() const { return label_->text(); }
    QToolButton* downButton() const { return down_; }
    QToolButton* upButton() const { return up_; }

    // Steps by `steps` within the range and reports the new value when it changed.
    void stepBy(int steps);

signals:
    // The user stepped to `value`.
    void valueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    Format format_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 0;
    QLabel* label_;
    QToolButton* down_;
    QToolButton* up_;
};
