/*
 * Draws a segmented picker as a track widget holding one checkable Segment button per option, all
 * in an exclusive QButtonGroup. A click on a segment goes through the group's buttonClicked to
 * activated with the segment's key. The arrow keys go through moveBy, which checks the neighbour
 * and emits the same signal. setCurrent and setOptions change the checked segment without
 * emitting. The options and the segments are rebuilt together, one segment per option.
 */
#include "SegmentedControl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "ScreenColors.h"

namespace {

// One option of the track: its label, on a raised rounded plate while chosen.
class Segment : public QAbstractButton {
public:
    Segment(const QString& key, const QString& label, QWidget* parent) : QAbstractButton(parent), key_(key)
    {
        setText(label);
        setAccessibleName(label);
        setCheckable(true);
        // Segments never take the focus themselves: the control holds it, so the arrow keys reach
        // its keyPressEvent.
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    const QString& key() const { return key_; }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        // Label width plus 12 on each side, and line height plus 4 above and below; e.g. a
        // 40-pixel label on a 16-pixel line asks for 64 × 24.
        return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 8};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& colors = palette();
        const bool dark = ScreenColors::isDark(colors);
        if (isChecked()) {
            const QRectF plate = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
            painter.setPen(QPen(QColor(0, 0, 0, dark ? 60 : 28), 0.5));
            painter.setBrush(dark ? QColor(255, 255, 255, 46) : QColor(255, 255, 255));
            painter.drawRoundedRect(plate, 5, 5);
        }
        QColor ink = ScreenColors::primaryText(colors);
        if (!isEnabled())
            ink = ScreenColors::secondaryText(colors);
        painter.setPen(ink);
        QFont face = font();
        if (isChecked())
            face.setWeight(QFont::Medium);
        painter.setFont(face);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QString key_;
};

} // namespace

SegmentedControl::SegmentedControl(const QString& accessibleName, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    group_.setExclusive(true);
    // buttonClicked fires for clicks, not for setChecked, so activated reports only the user's
    // choice; the focus moves to the control so the arrow keys continue from here.
    connect(&group_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        setFocus(Qt::MouseFocusReason);
        emit activated(static_cast<Segment*>(button)->key());
    });
}

void SegmentedControl::setOptions(const std::vector<Option>& options)
{
    // Same options: return early so the segments, and the chosen one, are left untouched.
    if (options == options_)
        return;
    // Read the chosen key before the buttons are deleted; setCurrent restores it if the new
    // options still include it, and otherwise clears the choice.
    const QString kept = current();
    for (QAbstractButton* button : group_.buttons()) {
        group_.removeButton(button);
        delete button;
    }
    options_ = options;
    for (const auto& [key, label] : options_) {
        auto* segment = new Segment(key, label, this);
        segment->setFont(font());
        group_.addButton(segment);
        layout()->addWidget(segment);
    }
    setCurrent(kept);
}

void SegmentedControl::setCurrent(const QString& key)
{
    if (QAbstractButton* chosen = button(key)) {
        chosen->setChecked(true);
        return;
    }
    // Nothing offered is chosen: clear the exclusive group.
    group_.setExclusive(false);
    for (QAbstractButton* button : group_.buttons())
        button->setChecked(false);
    group_.setExclusive(true);
}

QString SegmentedControl::current() const
{
    const auto* chosen = static_cast<const Segment*>(group_.checkedButton());
    return chosen ? chosen->key() : QString();
}

std::vector<QString> SegmentedControl::keys() const
{
    std::vector<QString> result;
    for (const auto& option : options_)
        result.push_back(option.first);
    return result;
}

QAbstractButton* SegmentedControl::button(const QString& key) const
{
    for (QAbstractButton* candidate : group_.buttons()) {
        if (static_cast<Segment*>(candidate)->key() == key)
            return candidate;
    }
    return nullptr;
}

void SegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ScreenColors::quaternaryFill(palette(), ScreenColors::isDark(palette()) ? 1.0 : 0.8));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6.5, 6.5);
    // The focus ring is the accent at half opacity, drawn 1 inside the edge so its 2-pixel pen
    // stays within the widget.
    if (hasFocus()) {
        QColor ring = ScreenColors::accent(palette());
        ring.setAlphaF(0.5f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

void SegmentedControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up) {
        moveBy(-1);
    } else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down) {
        moveBy(1);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void SegmentedControl::moveBy(int steps)
{
    const std::vector<QString> all = keys();
    if (all.empty())
        return;
    const auto found = std::find(all.begin(), all.end(), current());
    // With no option chosen, an arrow goes to the first option; otherwise the index moves by steps
    // and is clamped to the ends. E.g. four options with the third chosen: Right gives index 3;
    // Right again gives 4, clamped to 3, which equals the current key, so nothing is emitted.
    const int index = found == all.end() ? 0 : static_cast<int>(found - all.begin()) + steps;
    const QString key = all[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(all.size()) - 1))];
    if (key == current())
        return;
    setCurrent(key);
    emit activated(key);
}
