#pragma once

#include <QJsonArray>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

#include "AddWidgetDialog.h"
#include "HostedWidget.h"
#include "WidgetPreferences.h"
#include "PlacedWidgetStore.h"
#include "QtTextMeasurer.h"
#include "SystemTimeWatcher.h"
#include "WidgetAppearance.h"
#include "WidgetCenterResult.h"
#include "WidgetInfo.h"
#include "WidgetPluginLoader.h"
#include "WidgetWindow.h"

// The desktop's widgets: the placed widgets of the settings, each in its window, with the
// user's actions on them (add, choose a design, move, remove), the reloads the widget
// center asks for, and a reload of every timeline when the clock or the zone changes.
//
// The placed widgets are written back only when the user changes them. A placed widget
// whose extension did not load is reported, not shown, and kept in the settings.
class QMenu;

class WidgetHost : public QObject {
    Q_OBJECT

public:
    WidgetHost(const WidgetPluginLoader& plugins, PlacedWidgetStore& store, SystemTimeWatcher& systemTime,
               QObject* parent = nullptr);
    ~WidgetHost() override;

    // Shows the placed widgets; on the very first run places one large widget first. With
    // no widget to show it opens the Add Widget gallery.
    void start();

    void reloadAllTimelines();
    void reloadTimelines(const std::string& kind);
    std::vector<WidgetInfo> configurations() const;
    // Each placed widget with its shown entry and the scene it draws.
    QJsonArray describe() const;

    // Places a widget of `kind` in `family` (a stored or short family name) with the design
    // of `designID` (none when empty), at `position` or else where it covers no other
    // widget. The new widget's id, or why it cannot be placed.
    WidgetCenterResult<QString> placeWidget(const std::string& kind, const std::string& family,
                                            const std::string& designID, std::optional<QPoint> position);
    // Places a widget at `position`; its id.
    QString addWidget(const Widget& widget, viewkit::WidgetFamily family, std::optional<AgendaDesignEntity> design,
                      QPoint position);
    void removeWidget(const QString& id);

    // Where a new widget of `family` covers no other widget, near `near` when given.
    QPoint freePosition(viewkit::WidgetFamily family, std::optional<QPoint> near = std::nullopt) const;

    // Opens the Add Widget gallery, or raises it when open; the chosen widget is placed
    // near `near` when given.
    void showAddWidgetGallery(std::optional<QPoint> near = std::nullopt);
    // The gallery while it is open.
    AddWidgetDialog* addWidgetGallery() const { return gallery_; }

    // The context menu of the placed widget `id`, opened at `globalPosition`.
    std::unique_ptr<QMenu> contextMenu(const QString& id, QPoint globalPosition);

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
    void reportProblems() const;
    void openLink(const QString& url);
    void addDesignMenu(QMenu& menu, Slot& slot);
    void addModeMenu(QMenu& menu);
    Slot* slot(const QString& id);

    const WidgetPluginLoader& plugins_;
    PlacedWidgetStore& store_;
    viewkit::QtTextMeasurer measurer_;
    std::vector<Slot> slots_;
    // Placed widgets whose extension is not loaded: not shown, saved back as they were.
    std::vector<PlacedWidget> kept_;
    QPointer<AddWidgetDialog> gallery_;
    std::optional<QPoint> galleryNear_; // where the gallery was asked for

};
