#pragma once

#include <QSettings>

#include <optional>
#include <vector>

#include "PlacedWidget.h"
#include "WidgetAppearance.h"

// The host's own settings: the placed widgets and the rendering mode. Kept with QSettings
// in the user's configuration folder ($XDG_CONFIG_HOME/velotide/widgets.conf).
class PlacedWidgetStore {
public:
    PlacedWidgetStore();
    // The same settings in another file (an INI file, as the default one).
    explicit PlacedWidgetStore(const QString& fileName);

    std::vector<PlacedWidget> widgets() const;
    // Replaces the placed widgets; only for a change the user made.
    void setWidgets(const std::vector<PlacedWidget>& widgets);

    // Whether the host has run before (it places a first widget only on its first run).
    bool initialized() const;
    void setInitialized();

    // The rendering mode the user chose; full colour by default.
    viewkit::WidgetRenderingMode renderingMode() const;
    void setRenderingMode(viewkit::WidgetRenderingMode mode);
    // A colour scheme the user fixed, or nothing to follow the desktop.
    std::optional<viewkit::ColorScheme> colorScheme() const;

    QString fileName() const { return settings_.fileName(); }

private:
    mutable QSettings settings_;
};
