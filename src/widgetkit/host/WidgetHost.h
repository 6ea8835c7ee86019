#pragma once

#include <QJsonArray>
#include <QObject>

#include <memory>
#include <vector>

#include "HostedWidget.h"
#include "WidgetPreferences.h"
#include "PlacedWidgetStore.h"
#include "QtTextMeasurer.h"
#include "WidgetAppearance.h"
#include "WidgetInfo.h"
#include "WidgetPluginLoader.h"
#include "WidgetWindow.h"

// The desktop's widgets: the placed widgets of the settings, each in its window, with the
// user's actions on them (add, choose a design, move, remove) and the reloads the widget
// center asks for.
class QMenu;

class WidgetHost : public QObject {
    Q_OBJECT

public:
    WidgetHost(const WidgetPluginLoader& plugins, PlacedWidgetStore& store, QObject* parent = nullptr);
    ~WidgetHost() override;

    // Shows the placed widgets; on the very first run places one large widget first.
    void start();

    void reloadAllTimelines();
    void reloadTimelines(const std::string& kind);
    std::vector<WidgetInfo> configurations() const;
    // Each placed widget with its shown entry and the scene it draws.
    QJsonArray describe() const;

    void addWidget(const Widget& widget, viewkit::WidgetFamily family, QPoint position);
    void removeWidget(const QString& id);

    WidgetAppearance appearance() const;

private:
    struct Slot {
        std::unique_ptr<HostedWidget> hosted;
        std::unique_ptr<WidgetWindow> window;
    };

    void show(PlacedWidget placed);
    void redraw(Slot& slot);
    void redrawAll();
    void save();
    void openLink(const QString& url);
    void showMenu(Slot& slot, QPoint globalPosition);
    void addDesignMenu(QMenu& menu, Slot& slot);
    void addModeMenu(QMenu& menu);
    void askToAddWidget(QPoint position);
    Slot* slot(const QString& id);

    const WidgetPluginLoader& plugins_;
    PlacedWidgetStore& store_;
    viewkit::QtTextMeasurer measurer_;
    std::vector<Slot> slots_;
};
