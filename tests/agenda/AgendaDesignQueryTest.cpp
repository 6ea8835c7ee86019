#include <gtest/gtest.h>

#include "AgendaDesignQuery.h"
#include "TestSupport.h"
#include "WidgetPreferencesStore.h"
#include "ZentileIntent.h"

namespace {

using Entities = std::vector<AgendaDesignEntity>;

TEST(AgendaDesignQuery, AppDefaultThenTheSavedDesigns)
{
    testing_support::TempDataHome home;
    const AgendaDesignQuery query;
    EXPECT_EQ(query.suggestedEntities(), (Entities{{"app-default", "App default"},
                                                   {"up-next", "Up Next"},
                                                   {"day", "My Day"},
                                                   {"week", "My Week"}}));

    WidgetPreferences saved{{{"b", "Bee", AgendaStyle::dayList, {}}, {"a", "Ay", AgendaStyle::upNext, {}}}, "a"};
    WidgetPreferencesStore::save(saved);
    EXPECT_EQ(query.suggestedEntities(), (Entities{{"app-default", "App default"}, {"b", "Bee"}, {"a", "Ay"}}));
    // Requested ids come back in the list's order; unknown ones are dropped.
    EXPECT_EQ(query.entities({"a", "b"}), (Entities{{"b", "Bee"}, {"a", "Ay"}}));
    EXPECT_EQ(query.entities({"app-default"}), (Entities{{"app-default", "App default"}}));
    EXPECT_TRUE(query.entities({"deleted"}).empty());
    EXPECT_EQ(query.defaultResult(), AgendaDesignEntity::appDefault());
}

TEST(ZentileIntent, ANewWidgetShowsTheDefaultDesign)
{
    const WidgetPreferences p{{{"a", "A", AgendaStyle::upNext, {}}, {"b", "B", AgendaStyle::dayList, {}}}, "b"};
    ZentileIntent intent;
    EXPECT_FALSE(intent.designID());
    EXPECT_EQ(p.design(intent.designID()).id, "b");
    intent.design = AgendaDesignQuery{}.defaultResult();
    EXPECT_EQ(p.design(intent.designID()).id, "b");
    intent.design = AgendaDesignEntity{"a", "A"};
    EXPECT_EQ(p.design(intent.designID()).id, "a");
    EXPECT_EQ(ZentileIntent::title, "Widget design");
    EXPECT_EQ(AgendaDesignEntity::typeDisplayName, "Widget design");
}

} // namespace
