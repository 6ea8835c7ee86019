#include "AgendaDesignQuery.h"

#include <algorithm>

#include "WidgetPreferences.h"
#include "WidgetPreferencesStore.h"

AgendaDesignEntity AgendaDesignEntity::appDefault()
{
    return AgendaDesignEntity{std::string(WidgetPreferences::appDefaultID), "App default"};
}

std::vector<AgendaDesignEntity> AgendaDesignQuery::suggestedEntities() const
{
    std::vector<AgendaDesignEntity> choices{AgendaDesignEntity::appDefault()};
    for (const auto& design : WidgetPreferencesStore::load().designs)
        choices.push_back(AgendaDesignEntity{design.id, design.name});
    return choices;
}

std::vector<AgendaDesignEntity> AgendaDesignQuery::entities(const std::vector<std::string>& identifiers) const
{
    auto choices = suggestedEntities();
    std::erase_if(choices, [&identifiers](const AgendaDesignEntity& e) {
        return std::find(identifiers.begin(), identifiers.end(), e.id) == identifiers.end();
    });
    return choices;
}

AgendaDesignEntity AgendaDesignQuery::defaultResult() const
{
    return AgendaDesignEntity::appDefault();
}
