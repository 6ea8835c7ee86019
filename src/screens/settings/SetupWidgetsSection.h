#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "AgendaModel.h"

class SwitchButton;

// The settings' widgets section and the advanced connection settings below it: how to add
// the widget, launch at login, the tray item ("Show in menu bar", the application's
// setting of that name, which the tray item follows), and, folded away, the import of a
// Google setup file and a custom calendar id.
//
// The custom calendar id is stored with every edit, and one sync of the id starts when the
// field is committed (Return, or leaving the field with a changed id): a sync per
// keystroke would fetch every fragment typed on the way and leave the widget's status at
// "Sync paused" for fragments that name no calendar.
class SetupWidgetsSection : public QWidget {
    Q_OBJECT

public:
    explicit SetupWidgetsSection(AgendaModel& model, QWidget* parent = nullptr);

    SwitchButton* launchAtLoginSwitch() const { return launchAtLogin_; }
    SwitchButton* menuBarSwitch() const { return menuBar_; }
    QToolButton* advancedToggle() const { return advanced_; }
    QWidget* advancedContent() const { return advancedContent_; }
    QPushButton* importButton() const { return import_; }
    QLineEdit* calendarIDField() const { return calendarID_; }

private:
    QWidget* switchRow(const QString& label, SwitchButton*& control);
    QWidget* advancedSettings();
    void commitCalendarID();
    void refresh();

    AgendaModel& model_;
    SwitchButton* launchAtLogin_ = nullptr;
    SwitchButton* menuBar_ = nullptr;
    QToolButton* advanced_ = nullptr;
    QWidget* advancedContent_ = nullptr;
    QPushButton* import_ = nullptr;
    QLineEdit* calendarID_ = nullptr;
    // The id of the last sync started from the field, so a commit without a change starts
    // none.
    QString committedID_;
};
