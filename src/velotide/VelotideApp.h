#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

#include <QCoroTask>

#include "AgendaAppDelegate.h"
#include "AgendaServices.h"
#include "LinkOpener.h"
#include "ScreenServices.h"

class AgendaModel;
class UserDefaults;
class VelotideTrayItem;

// The application: its one state object, its four windows, its tray item and its
// task-bar policy. It lives as long as the process, which does not end when its last
// window closes: it keeps running with its tray item (while shown) until the user quits.
//
// Windows are opened only by id, each at most once: "agenda" (the main window
// "Velotide"), "settings", "data-sharing" ("Data & Sharing") and "widget-setup" ("Add a
// Velotide widget"). Opening a window that is open brings it to the front; a closed
// window is gone, and opens afresh.
class VelotideApp : public QObject {
    Q_OBJECT

public:
    static const QString agendaWindow;
    static const QString settingsWindow;
    static const QString dataSharingWindow;
    static const QString widgetSetupWindow;

    // The desktop around the application; a member left empty is the desktop's own.
    struct Services {
        AgendaServices model;                    // what the state object reaches
        LinkOpener openLink;                     // the desktop's browser or mail program
        AgendaAppDelegate::PolicyApplier policy; // the desktop's step of a policy change
        std::function<void()> quit;              // ends the application
    };

    // Needs the QApplication. Keeps the application running when its last window closes
    // and gives it the product icon (when the icon loads).
    explicit VelotideApp(Services services = {}, QObject* parent = nullptr);
    ~VelotideApp() override;

    // The start of a launch: the tray item and the main window.
    void start();

    // The one state object, made on first use.
    AgendaModel& model();
    // The settings all parts share.
    UserDefaults& defaults() { return *services_.model.defaults; }
    AgendaAppDelegate& delegate() { return delegate_; }
    // The tray item; made by start().
    VelotideTrayItem* trayItem() { return tray_.get(); }

    // Opens the window `id`, or brings it to the front when it is open; the window.
    QWidget* openWindow(const QString& id);
    // The window `id` while it is open; nothing otherwise.
    QWidget* window(const QString& id) const;

    // Answers a "velotide" link: "velotide://refresh" reloads the widgets and refreshes
    // the agenda, in the background while signed in and otherwise with the application
    // in front; any other link only brings the application to the front.
    void openURL(const QUrl& url);
    // A second launch without a link.
    void reopen();

    // What the screens reach besides the model. Their "velotide" links (the agenda
    // card's refresh arrow) are answered here, as a widget's are; other links go to the
    // desktop.
    ScreenServices screenServices();

private:
    QWidget* makeWindow(const QString& id);
    QWidget* makeMainWindow();
    // The main window, opened when closed, and the application in front.
    void showAgenda();
    // The refresh link's answer, once the model knows whether the user is signed in.
    QCoro::Task<> answerRefresh();
    void saveBeforeQuitting();

    Services services_;
    AgendaAppDelegate delegate_;
    std::unique_ptr<AgendaModel> model_;
    std::unique_ptr<VelotideTrayItem> tray_;
    std::map<QString, QPointer<QWidget>> windows_;
};
