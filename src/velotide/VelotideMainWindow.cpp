#include "VelotideMainWindow.h"

#include <QMenuBar>
#include <QScrollArea>

#include "ScreenFit.h"
#include "TamselBrand.h"

QUrl VelotideMainWindow::helpPage()
{
    return TamselBrand::website().resolved(QUrl(QStringLiteral("help/")));
}

QUrl VelotideMainWindow::privacyPage()
{
    return TamselBrand::website().resolved(QUrl(QStringLiteral("privacy/")));
}

VelotideMainWindow::VelotideMainWindow(QWidget* content, Commands commands, QWidget* parent)
    : QMainWindow(parent), commands_(std::move(commands)), content_(content)
{
    setWindowTitle(QStringLiteral("Velotide"));
    QScrollArea* scroll = ScreenFit::scrolling(content);
    setCentralWidget(scroll);
    addMenus();
    ScreenFit::keep(this, scroll, ScreenFit::Resizing::free, defaultSize);
}

void VelotideMainWindow::addMenus()
{
    // The application menu: what the desktop's own application menu offers elsewhere.
    QMenu* application = menuBar()->addMenu(QStringLiteral("&Velotide"));
    QAction* settings = application->addAction(QStringLiteral("Settings…"), this, [this] { commands_.openSettings(); });
    settings->setShortcut(QKeySequence::Preferences);
    application->addSeparator();
    QAction* quit = application->addAction(QStringLiteral("Quit Velotide"), this, [this] { commands_.quit(); });
    quit->setShortcut(QKeySequence::Quit);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("Velotide Help"), this, [this] { commands_.openLink(helpPage()); });
    help->addAction(QStringLiteral("Add a desktop widget…"), this, [this] { commands_.openWidgetSetup(); });
    help->addAction(QStringLiteral("Contact support"), this, [this] { commands_.openLink(TamselBrand::support()); });
    help->addAction(QStringLiteral("Privacy policy"), this, [this] { commands_.openLink(privacyPage()); });
}

void VelotideMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    emit appeared();
}
