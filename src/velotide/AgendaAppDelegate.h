#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// When the application shows in the task bar. While one of its own windows is in use it
// is a regular application: its windows show in the task bar and the window switcher.
// Once the last of them has closed it becomes an accessory: it keeps running with its
// tray item only. It never quits because its last window closed, and a second launch
// (reopen) brings the main window back.
//
// The application's windows are the top-level widgets whose object name is one of
// appWindowIds(); every other window (menus, dialogs, file choosers, sheets) is ignored,
// both as a trigger and when looking for a window left open.
class AgendaAppDelegate : public QObject {
    Q_OBJECT

public:
    enum class ActivationPolicy { regular, accessory };
    Q_ENUM(ActivationPolicy)

    // The desktop's step of a policy change; false when the desktop refused it.
    using PolicyApplier = std::function<bool(ActivationPolicy)>;

    // The window ids of the main window, the settings, the data-use page and the widget
    // setup guide.
    static const QStringList& appWindowIds();
    static bool isAppWindow(const QWidget* window);

    // Watches the application's windows from now on. The policy starts as `initial`.
    // `apply` is the desktop's step; by default the policy is only recorded, as windows
    // show in the task bar by themselves.
    explicit AgendaAppDelegate(ActivationPolicy initial = ActivationPolicy::regular, PolicyApplier apply = {},
                               QObject* parent = nullptr);

    ActivationPolicy activationPolicy() const { return policy_; }
    // The one place that changes the policy: nothing happens when it is already
    // `policy`; otherwise it is applied and logged under "lifecycle".
    void setPolicy(ActivationPolicy policy);

    // Opens the main window; set each time the main window is shown, empty before.
    std::function<void()> openAgenda;

    // A second launch: shows the application again, reopens the main window (once it
    // has been shown in this process) and brings the application to the front.
    void reopen();

    // Brings the application to the front: raises the window of its own that was in
    // front last (else another of its visible windows) and gives it the focus. Without
    // a visible window of its own there is nothing to raise.
    void activate();
    // Raises `window` and gives it the focus; it is then the one activate() raises.
    void bringToFront(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One of the application's windows that is shown or minimised; nothing without one.
    static QWidget* visibleAppWindow();
    void windowBecameKey(QWidget* window);
    void windowWillClose(QWidget* window);
    // After a close: the application becomes an accessory when none of its windows is
    // visible or minimised any more.
    void lastWindowTest();

    ActivationPolicy policy_;
    PolicyApplier apply_;
    QPointer<QWidget> frontWindow_;
};
