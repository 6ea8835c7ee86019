/*
 * A combo box over `CalendarOption` entries. `shown_` remembers the last tag that was set or
 * picked, so re-picking the same calendar emits nothing, and `setOptions` skips the rebuild when
 * neither the options nor the chosen tag have changed.
 */
#include "CalendarPicker.h"

#include <QSignalBlocker>

CalendarPicker::CalendarPicker(QWidget* parent) : QComboBox(parent)
{
    setAccessibleName(tr("Calendar"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumSize(220, 26);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString tag = itemData(index).toString();
        if (tag == shown_)
            return;
        shown_ = tag;
        emit calendarChosen(tag);
    });
}

void CalendarPicker::setOptions(const std::vector<CalendarOption>& options, const QString& chosen)
{
    // Lets callers re-send the same options on every model signal without clearing and refilling
    // the list.
    if (options == this->options() && chosen == shown_)
        return;
    const QSignalBlocker quiet(this);
    clear();
    for (const auto& option : options)
        addItem(option.label, option.tag);
    // When no entry carries `chosen`, `findData` gives -1 and no item is current.
    setCurrentIndex(findData(chosen));
    shown_ = chosen;
}

std::vector<CalendarOption> CalendarPicker::options() const
{
    std::vector<CalendarOption> out;
    for (int i = 0; i < count(); ++i)
        out.push_back({itemData(i).toString(), itemText(i)});
    return out;
}

QString CalendarPicker::chosenTag() const
{
    return currentData().toString();
}
