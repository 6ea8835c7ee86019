// The context menu of a widget window: its design, the rendering mode, adding, reloading
// and removing widgets.
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "AddWidgetDialog.h"
#include "WidgetHost.h"

void WidgetHost::showMenu(Slot& s, QPoint globalPosition)
{
    const QString id = s.hosted->placed().id;
    QMenu menu;
    addDesignMenu(menu, s);
    addModeMenu(menu);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Add Widget…"), this, [this, globalPosition] { askToAddWidget(globalPosition); });
    menu.addAction(QStringLiteral("Reload"), this, [this, id] {
        if (Slot* found = slot(id))
            found->hosted->reload();
    });
    // The window goes away with its slot: remove it once the menu has closed.
    menu.addAction(QStringLiteral("Remove Widget"), this,
                   [this, id] { QTimer::singleShot(0, this, [this, id] { removeWidget(id); }); });
    menu.addSeparator();
    menu.addAction(QStringLiteral("Quit Widgets"), qApp, &QApplication::quit);
    menu.exec(globalPosition);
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
        connect(action, &QAction::triggered, this, [this, mode] {
            store_.setRenderingMode(mode);
            redrawAll();
        });
    }
}

void WidgetHost::askToAddWidget(QPoint position)
{
    AddWidgetDialog dialog(plugins_, appearance());
    if (dialog.exec() == QDialog::Accepted && dialog.chosenWidget())
        addWidget(*dialog.chosenWidget(), dialog.chosenFamily(), position);
}
