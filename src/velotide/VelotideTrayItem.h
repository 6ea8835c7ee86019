#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class AgendaModel;
class UserDefaults;

// The application's item in the desktop's tray (the system tray or status notifier
// area): a calendar symbol whose menu opens the application, refreshes the agenda,
// reloads the widgets, leads to placing a widget, says whether Google Calendar is
// connected, hides the item and quits. The item is shown while the setting
// "showInMenuBar" is true (default), and follows every change of it at once.
class VelotideTrayItem : public QObject {
    Q_OBJECT

public:
    // What the menu's commands open; the rest they ask of the model.
    struct Commands {
        std::function<void()> openAgenda;      // "Open Velotide"
        std::function<void()> openWidgetSetup; // "Add a desktop widget…"
        std::function<void()> quit;            // "Quit"
    };

    // The menu's status line, by whether Google Calendar is connected.
    static QString statusText(bool signedIn);
    // The calendar symbol in the accent colour, at the sizes trays ask for.
    static QIcon calendarIcon();

    VelotideTrayItem(AgendaModel& model, UserDefaults& defaults, Commands commands, QObject* parent = nullptr);
    ~VelotideTrayItem() override;

    // Whether the item is in the tray (the setting "showInMenuBar").
    bool isShown() const;
    QMenu& menu() { return *menu_; }
    QSystemTrayIcon& trayIcon() { return icon_; }

private:
    void build();
    void update();
    void showOrHide();

    AgendaModel& model_;
    UserDefaults& defaults_;
    Commands commands_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon icon_;
    QAction* refresh_ = nullptr;
    QAction* status_ = nullptr;
};
