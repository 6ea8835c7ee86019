#pragma once

#include <QComboBox>

#include <vector>

#include "CalendarOptions.h"

// The pop-up menu that chooses the calendar of the widgets. It shows options and the
// chosen tag without reporting them; only the user's choice of another calendar is
// reported. Its accessible name is "Calendar".
class CalendarPicker : public QComboBox {
    Q_OBJECT

public:
    explicit CalendarPicker(QWidget* parent = nullptr);

    // Shows `options` with the option tagged `chosen` as current (none when no option has
    // that tag).
    void setOptions(const std::vector<CalendarOption>& options, const QString& chosen);

    std::vector<CalendarOption> options() const;
    QString chosenTag() const;

signals:
    // The user picked the calendar `tag`, other than the one shown before.
    void calendarChosen(const QString& tag);

private:
    QString shown_;
};
