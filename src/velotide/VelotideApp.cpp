#include "VelotideApp.h"

#include <QApplication>
#include <QIcon>
#include <QScrollArea>
#include <QThreadPool>
#include <QVBoxLayout>

#include <glib.h>

#include "AgendaModel.h"
#include "DataUseView.h"
#include "ScreenBrand.h"
#include "ScreenFit.h"
#include "SetupView.h"
#include "WidgetSetupView.h"
#include "TamselAppIcon.h"
#include "UserDefaults.h"
#include "VelotideMainWindow.h"
#include "VelotideRootView.h"
#include "VelotideTrayItem.h"

const QString VelotideApp::agendaWindow = QStringLiteral("agenda");
const QString VelotideApp::settingsWindow = QStringLiteral("settings");
const QString VelotideApp::dataSharingWindow = QStringLiteral("data-sharing");
const QString VelotideApp::widgetSetupWindow = QStringLiteral("widget-setup");

namespace {

// The widget setup guide's scroll view: its fixed size and the space around the guide.
constexpr QSize widgetSetupSize{650, 690};
constexpr int widgetSetupMargin = 30;

// A window as large as `screen` asks for, which the user cannot resize; on a screen
// smaller than that, as large as the screen allows, with `screen` scrolling inside.
QWidget* sizedByContent(QWidget* screen)
{
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    QScrollArea* scroll = ScreenFit::scrolling(screen);
    layout->addWidget(scroll);
    ScreenFit::keep(window, scroll, ScreenFit::Resizing::fixed);
    return window;
}

// The guide in a vertical scroll view of a fixed size (smaller on a screen that has not
// the room), its scroll bar shown whenever there is something to scroll.
QWidget* scrollingGuide(QWidget* guide)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(widgetSetupMargin, widgetSetupMargin, widgetSetupMargin, widgetSetupMargin);
    layout->addWidget(guide);
    auto* scroll = new QScrollArea;
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only a screen narrower than the view makes the guide scroll sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    ScreenFit::keep(scroll, scroll, ScreenFit::Resizing::fixed, widgetSetupSize);
    ScreenBrand::applyAccent(scroll);
    return scroll;
}

} // namespace

VelotideApp::VelotideApp(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)), delegate_(AgendaAppDelegate::ActivationPolicy::regular,
                                                                   services_.policy)
{
    if (!services_.model.defaults)
        services_.model.defaults = std::make_shared<UserDefaults>();
    if (!services_.openLink)
        services_.openLink = &Links::openOnDesktop;
    if (!services_.quit)
        services_.quit = [] { QCoreApplication::quit(); };

    QApplication::setQuitOnLastWindowClosed(false);
    // The threads that paint the previews wait for the next picture instead of ending
    // after half a minute without one and being started again for it: with the gallery
    // open, whose preview clock repaints every minute, ending and starting the threads
    // (and their fonts) cost more than the picture. (The widget host paints an entry every
    // quarter of an hour at most; its threads may end between them.)
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    // GLib's worker threads (the secret store's library starts one to reach the bus at
    // start-up) wait a quarter of a minute for more work and then wake to end: they end
    // as soon as their work is done instead, as the application rarely has more for them.
    g_thread_pool_set_max_unused_threads(0);
    // The product icon for every window; without it the desktop's default stays.
    if (TamselAppIcon::loads())
        QApplication::setWindowIcon(TamselAppIcon::icon());
    connect(qApp, &QCoreApplication::aboutToQuit, this, &VelotideApp::saveBeforeQuitting);
}

VelotideApp::~VelotideApp()
{
    for (auto& [id, window] : windows_)
        delete window.data();
}

void VelotideApp::start()
{
    VelotideTrayItem::Commands commands{
        [this] { showAgenda(); },
        [this] {
            openWindow(widgetSetupWindow);
            delegate_.activate();
        },
        [this] { services_.quit(); },
    };
    tray_ = std::make_unique<VelotideTrayItem>(model(), defaults(), std::move(commands));
    openWindow(agendaWindow);
}

AgendaModel& VelotideApp::model()
{
    // Making the model runs no event loop (it reads the secret store asynchronously), so
    // nothing can ask for it again while it is being made.
    if (!model_)
        model_ = std::make_unique<AgendaModel>(services_.model);
    return *model_;
}

QWidget* VelotideApp::window(const QString& id) const
{
    // A closed window is hidden until it is deleted on the next turn of the event loop.
    const auto found = windows_.find(id);
    return found != windows_.end() && found->second && found->second->isVisible() ? found->second.data() : nullptr;
}

QWidget* VelotideApp::openWindow(const QString& id)
{
    QWidget* window = this->window(id);
    if (!window) {
        if (QWidget* closed = windows_[id])
            closed->deleteLater();
        window = makeWindow(id);
        if (!window)
            return nullptr;
        window->setObjectName(id);
        window->setAttribute(Qt::WA_DeleteOnClose);
        windows_[id] = window;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    delegate_.bringToFront(window);
    return window;
}

QWidget* VelotideApp::makeWindow(const QString& id)
{
    QWidget* window = nullptr;
    if (id == agendaWindow) {
        return makeMainWindow();
    } else if (id == settingsWindow) {
        window = sizedByContent(new SetupView(model(), screenServices()));
        window->setWindowTitle(QStringLiteral("Velotide Settings"));
    } else if (id == dataSharingWindow) {
        window = sizedByContent(new DataUseView(screenServices()));
        window->setWindowTitle(QStringLiteral("Data & Sharing"));
    } else if (id == widgetSetupWindow) {
        window = scrollingGuide(new WidgetSetupView(model(), false, screenServices()));
        window->setWindowTitle(QStringLiteral("Add a Velotide widget"));
    }
    return window;
}

ScreenServices VelotideApp::screenServices()
{
    ScreenServices services;
    services.openLink = [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("velotide"))
            openURL(url);
        else
            services_.openLink(url);
    };
    return services;
}

QWidget* VelotideApp::makeMainWindow()
{
    auto* root =
        new VelotideRootView(model(), defaults(), screenServices(), [this](const QString& id) { openWindow(id); });
    VelotideMainWindow::Commands commands{
        services_.openLink,
        [this] { openWindow(widgetSetupWindow); },
        [this] { openWindow(settingsWindow); },
        [this] { services_.quit(); },
    };
    auto* window = new VelotideMainWindow(root, std::move(commands));
    connect(window, &VelotideMainWindow::appeared, this, [this] {
        delegate_.openAgenda = [this] { openWindow(agendaWindow); };
        delegate_.setPolicy(AgendaAppDelegate::ActivationPolicy::regular);
    });
    return window;
}

void VelotideApp::showAgenda()
{
    openWindow(agendaWindow);
    delegate_.activate();
}

void VelotideApp::openURL(const QUrl& url)
{
    // The link belongs to the main window: one that brings the application to the front
    // opens it when it is closed. The scheme is the desktop's business.
    if (url.host() != QLatin1String("refresh")) {
        showAgenda();
        return;
    }
    answerRefresh();
}

QCoro::Task<> VelotideApp::answerRefresh()
{
    AgendaModel& model = this->model();
    // Whether the user is signed in is known once the model has read the secret store.
    co_await model.whenStarted();
    const bool signedIn = model.signedIn();
    // Started and left to run: a refresh asked for during a sync is dropped by the model.
    model.refreshFromUser();
    // Signed out, the user is shown how to connect; signed in, the refresh runs unseen.
    if (!signedIn)
        showAgenda();
}

void VelotideApp::reopen()
{
    delegate_.reopen();
}

void VelotideApp::saveBeforeQuitting()
{
    // Designs edited in the last moments before quitting are still waiting for their
    // save: they are saved now rather than lost.
    if (model_ && model_->hasUnappliedDesigns())
        model_->applyDesigns();
}
