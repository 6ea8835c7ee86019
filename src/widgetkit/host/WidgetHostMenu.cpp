// The context menu of a widget window (its design, the rendering mode, adding, reloading
// and removing widgets) and the Add Widget gallery.
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "AddWidgetDialog.h"
#include "WidgetHost.h"

std::unique_ptr<QMenu> WidgetHost::contextMenu(const QString& id, QPoint globalPosition)
{
    auto menu = std::make_unique<QMenu>();
    if (Slot* s = slot(id))
        addDesignMenu(*menu, *s);
    addModeMenu(*menu);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Add Widget…"), this, [this, globalPosition] { showAddWidgetGallery(globalPosition); });
    menu->addAction(QStringLiteral("Reload"), this, &WidgetHost::reloadAllTimelines);
    // The window goes away with its slot: remove it once the menu has closed.
    menu->addAction(QStringLiteral("Remove Widget"), this,
                    [this, id] { QTimer::singleShot(0, this, [this, id] { removeWidget(id); }); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Quit Widgets"), qApp, &QApplication::quit);
    return menu;
}

void WidgetHost::addDesignMenu(QMenu& menu, Slot& s)
{
    QMenu* designs = menu.addMenu(QStringLiteral("Design"));
    auto* group = new QActionGroup(designs);
    const auto chosen = s.hosted->placed().configuration().designID().value_or(std::string(WidgetPreferences::appDefaultID));
    const QString id = s.hosted->placed().id;
    for (const AgendaDesignEntity& choice : s.hosted->widget().configurationChoices()) {
        QAction* action = designs->addAction(QString::fromStdString(choice.displayTitle()));
        action->setCheckable(true);
        action->setChecked(choice.id == chosen);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, id, choice] {
            if (Slot* found = slot(id)) {
                found->hosted->setDesign(choice);
                save();
            }
        });
    }
}

void WidgetHost::addModeMenu(QMenu& menu)
{
    using Mode = viewkit::WidgetRenderingMode;
    QMenu* modes = menu.addMenu(QStringLiteral("Rendering Mode"));
    auto* group = new QActionGroup(modes);
    const std::pair<Mode, QString> rows[] = {{Mode::fullColor, QStringLiteral("Full Color")},
                                             {Mode::accented, QStringLiteral("Accented")},
                                             {Mode::vibrant, QStringLiteral("Vibrant")}};
    for (const auto& [mode, title] : rows) {
        QAction* action = modes->addAction(title);
        action->setCheckable(true);
        action->setChecked(store_.renderingMode() == mode);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, mode = mode] {
            store_.setRenderingMode(mode);
            redrawAll();
        });
    }
}

// The gallery stays open beside the desktop without blocking the host: it may have been
// asked for over the bus, whose caller waits only for the gallery to be shown.
void WidgetHost::showAddWidgetGallery(std::optional<QPoint> near)
{
    galleryNear_ = near;
    if (!gallery_) {
        gallery_ = new AddWidgetDialog(plugins_, appearance());
        gallery_->setAttribute(Qt::WA_DeleteOnClose);
        connect(gallery_, &QDialog::accepted, this, [this] {
            if (const Widget* chosen = gallery_ ? gallery_->chosenWidget() : nullptr) {
                const auto family = gallery_->chosenFamily();
                addWidget(*chosen, family, std::nullopt, freePosition(family, galleryNear_));
            }
        });
    }
    gallery_->show();
    gallery_->raise();
    gallery_->activateWindow();
}
