#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <string>

#include "AgendaDesignEntity.h"
#include "Environment.h"
#include "ZentileIntent.h"

// A widget the user placed on the desktop: which widget, its size, its configuration and
// where it stands.
struct PlacedWidget {
    QString id; // stable for the life of the placement
    std::string kind;
    viewkit::WidgetFamily family = viewkit::WidgetFamily::systemLarge;
    std::optional<AgendaDesignEntity> design; // absent until the user chooses
    // Where it stands; absent for a widget placed while no host ran, until the host has
    // found it a free place.
    std::optional<QPoint> position;

    ZentileIntent configuration() const { return ZentileIntent{design}; }
};
