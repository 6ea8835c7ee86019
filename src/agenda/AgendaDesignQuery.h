#pragma once

#include <string>
#include <vector>

#include "AgendaDesignEntity.h"

// The choices of the widget's "Design" field, read afresh from the designs file on every
// call. Safe to call from any thread.
struct AgendaDesignQuery {
    // "App default", then every saved design in its stored order.
    std::vector<AgendaDesignEntity> suggestedEntities() const;
    // The choices whose id is among `identifiers`, in the choice list's order.
    std::vector<AgendaDesignEntity> entities(const std::vector<std::string>& identifiers) const;
    // "App default", without reading the file.
    AgendaDesignEntity defaultResult() const;
};
