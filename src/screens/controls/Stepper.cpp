/*
 * Implements the stepper as a label plus two auto-repeating tool buttons. Both buttons and the
 * arrow and plus/minus keys go through stepBy, which clamps, refreshes and emits. refresh rebuilds
 * the label text through the caller's format and enables each button only while the value can
 * still move that way.
 */
#include "Stepper.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>

#include <algorithm>

namespace {

QToolButton* stepButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAccessibleName(name);
    button->setAutoRepeat(true);
    // The buttons never take the focus, so the keys stay with the stepper itself.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(22, 20);
    return button;
}

} // namespace

Stepper::Stepper(Format format, QWidget* parent)
    : QWidget(parent), format_(std::move(format)), label_(new QLabel(this)),
      down_(stepButton(QStringLiteral("\u2212"), tr("Decrement"), this)),
      up_(stepButton(QStringLiteral("+"), tr("Increment"), this))
{
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(label_, 1);
    layout->addWidget(down_);
    layout->addWidget(up_);
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    refresh();
}

void Stepper::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // A maximum below the minimum is raised to it: setRange(5, 2) gives a range of 5 to 5.
    maximum_ = std::max(minimum, maximum);
    refresh();
}

void Stepper::setValue(int value)
{
    value_ = value;
    refresh();
}

void Stepper::stepBy(int steps)
{
    // With range 1 to 3 and value 3, stepBy(1) clamps to 3, equal to the value, so nothing is
    // emitted; a stored 7 stepped down becomes 6, clamped to 3.
    const int stepped = std::clamp(value_ + steps, minimum_, maximum_);
    if (stepped == value_)
        return;
    value_ = stepped;
    refresh();
    emit valueChanged(value_);
}

void Stepper::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right || event->key() == Qt::Key_Plus) {
        stepBy(1);
    } else if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left || event->key() == Qt::Key_Minus) {
        stepBy(-1);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void Stepper::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        label_->setFont(font());
    QWidget::changeEvent(event);
}

void Stepper::refresh()
{
    label_->setText(format_(value_));
    setAccessibleName(label_->text());
    down_->setEnabled(value_ > minimum_);
    up_->setEnabled(value_ < maximum_);
}
