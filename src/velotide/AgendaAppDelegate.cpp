#include "AgendaAppDelegate.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "AppLog.h"

const QStringList& AgendaAppDelegate::appWindowIds()
{
    static const QStringList ids{QStringLiteral("agenda"), QStringLiteral("data-sharing"),
                                 QStringLiteral("widget-setup"), QStringLiteral("settings")};
    return ids;
}

bool AgendaAppDelegate::isAppWindow(const QWidget* window)
{
    return window && window->isWindow() && appWindowIds().contains(window->objectName());
}

QWidget* AgendaAppDelegate::visibleAppWindow()
{
    // A minimised window is still a visible one, in the task bar.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (isAppWindow(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

AgendaAppDelegate::AgendaAppDelegate(ActivationPolicy initial, PolicyApplier apply, QObject* parent)
    : QObject(parent), policy_(initial), apply_(std::move(apply))
{
    // Every window's activation and close passes here; only the application's own count.
    qApp->installEventFilter(this);
}

void AgendaAppDelegate::setPolicy(ActivationPolicy policy)
{
    if (policy == policy_)
        return;
    if (apply_ && !apply_(policy)) {
        qCCritical(lifecycleLog, "Could not update Dock icon visibility.");
        return;
    }
    policy_ = policy;
    qCInfo(lifecycleLog, "Dock icon visible: %s", policy == ActivationPolicy::regular ? "true" : "false");
}

bool AgendaAppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::Close)
        return false;
    // Activation also reaches every widget inside the window: only the window counts.
    auto* window = qobject_cast<QWidget*>(watched);
    if (!isAppWindow(window))
        return false;
    if (type == QEvent::WindowActivate)
        windowBecameKey(window);
    else
        windowWillClose(window);
    return false;
}

void AgendaAppDelegate::windowBecameKey(QWidget* window)
{
    frontWindow_ = window;
    setPolicy(ActivationPolicy::regular);
}

void AgendaAppDelegate::windowWillClose(QWidget*)
{
    // The window is told to close while it is still open (and it may refuse): look once
    // the event loop has turned, when a closed window is hidden.
    QTimer::singleShot(0, this, &AgendaAppDelegate::lastWindowTest);
}

void AgendaAppDelegate::lastWindowTest()
{
    if (!visibleAppWindow())
        setPolicy(ActivationPolicy::accessory);
}

void AgendaAppDelegate::reopen()
{
    setPolicy(ActivationPolicy::regular);
    if (openAgenda)
        openAgenda();
    activate();
}

void AgendaAppDelegate::activate()
{
    QWidget* window = frontWindow_;
    if (!window || !window->isVisible() || !isAppWindow(window))
        window = visibleAppWindow();
    if (window)
        bringToFront(window);
}

void AgendaAppDelegate::bringToFront(QWidget* window)
{
    // The desktop tells of the activation later: until then this is the front window.
    frontWindow_ = window;
    window->raise();
    window->activateWindow();
}
