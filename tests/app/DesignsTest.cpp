// Designs as the screens edit them: the debounced save with its states, new and
// duplicated designs, removing designs.
#include "ModelFixture.h"

#include <QRegularExpression>

#include "WidgetPreferencesStore.h"

using namespace model_testing;

namespace {

// The exact text designError() must show while a design's name is blank.
const QString nameMessage = QStringLiteral("Give each widget design a name before applying it.");

// Takes the preferences by value and returns a copy with one design renamed; at() throws on an
// index past the end.
WidgetPreferences renamed(WidgetPreferences preferences, std::size_t index, const std::string& name)
{
    preferences.designs.at(index).name = name;
    return preferences;
}

std::vector<std::string> names(const WidgetPreferences& preferences)
{
    std::vector<std::string> out;
    for (const auto& d : preferences.designs)
        out.push_back(d.name);
    return out;
}

std::vector<std::string> ids(const WidgetPreferences& preferences)
{
    std::vector<std::string> out;
    for (const auto& d : preferences.designs)
        out.push_back(d.id);
    return out;
}

// A design with the dayList style and default options, used to build the removal cases.
WidgetDesign design(std::string id, std::string name)
{
    return WidgetDesign{std::move(id), std::move(name), AgendaStyle::dayList, WidgetOptions{}};
}

} // namespace

class Designs : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        model = startedModel();
        // Resets the counter so that reloads caused by the start-up are not counted.
        widgets->reloads = 0;
        // Records the elapsed time of each appliedPreferencesChanged, giving one entry per
        // completed save.
        QObject::connect(model.get(), &AgendaModel::appliedPreferencesChanged, [this] { saves.push_back(clock.elapsed()); });
        clock.start();
    }

    std::string designsFile() const { return fileText(*WidgetPreferencesStore::location()); }

    std::unique_ptr<AgendaModel> model;
    QElapsedTimer clock;
    std::vector<qint64> saves; // when the edited designs became the saved ones
};

TEST_F(Designs, ABurstOfEditsIsSavedOnce650MillisecondsAfterTheLast)
{
    const WidgetPreferences start = model->widgetPreferences();
    qint64 lastEdit = 0;
    for (int i = 0; i < 4; ++i) {
        // Spaces the edits at roughly 0, 200, 400 and 600 ms by running events until the next 200
        // ms mark of the clock.
        runFor(static_cast<int>(i * 200 - clock.elapsed()));
        lastEdit = clock.elapsed();
        model->setWidgetPreferences(renamed(start, 0, "Next " + std::to_string(i)));
        EXPECT_EQ(model->designSaveState(), AgendaModel::DesignSaveState::saving);
        EXPECT_TRUE(model->hasUnappliedDesigns());
    }
    ASSERT_TRUE(waitUntil([&] { return !saves.empty(); }, 3000));
    runFor(300);

    ASSERT_EQ(saves.size(), 1u);
    // Each edit restarts the wait, so the single save comes at least 650 ms after the last edit at
    // about 600 ms, near 1250 ms overall; 500 ms is allowed for timer delay.
    EXPECT_GE(saves[0] - lastEdit, 650);
    EXPECT_LT(saves[0] - lastEdit, 650 + 500);
    // One completed save reloads the widgets once.
    EXPECT_EQ(widgets->reloads, 1);
    EXPECT_EQ(model->designSaveState(), AgendaModel::DesignSaveState::saved);
    EXPECT_EQ(WidgetPreferencesStore::load(), renamed(start, 0, "Next 3"));
    EXPECT_EQ(model->appliedPreferences(), model->widgetPreferences());
}

TEST_F(Designs, AnEditUndoneWithinTheWaitWritesNothing)
{
    const WidgetPreferences start = model->widgetPreferences();
    model->setWidgetPreferences(renamed(start, 1, "Changed"));
    runFor(300);
    // Setting the preferences back to the applied ones before the wait ends drops the pending
    // save, and the state returns to saved without a write.
    model->setWidgetPreferences(start);
    EXPECT_FALSE(model->hasUnappliedDesigns());
    EXPECT_EQ(model->designSaveState(), AgendaModel::DesignSaveState::saved);
    runFor(1000);
    EXPECT_TRUE(saves.empty());
    // fileText reports "(missing)", so the designs file was never written.
    EXPECT_EQ(designsFile(), "(missing)");
    EXPECT_EQ(widgets->reloads, 0);
}

TEST_F(Designs, ABlankNameIsNotSavedUntilANameIsTypedAgain)
{
    const WidgetPreferences start = model->widgetPreferences();
    model->setWidgetPreferences(renamed(start, 0, "Mine"));
    ASSERT_TRUE(waitUntil([&] { return !model->hasUnappliedDesigns(); }, 3000));
    const std::string saved = designsFile();

    // A name made only of whitespace counts as blank.
    model->setWidgetPreferences(renamed(start, 0, " \n"));
    ASSERT_TRUE(waitUntil([&] { return !model->designError().isEmpty(); }, 3000));
    EXPECT_EQ(model->designError(), nameMessage);
    EXPECT_EQ(model->designSaveState(), AgendaModel::DesignSaveState::failed);
    EXPECT_TRUE(model->hasUnappliedDesigns());
    EXPECT_EQ(model->appliedPreferences(), renamed(start, 0, "Mine"));
    EXPECT_EQ(designsFile(), saved);
    // applyDesigns returns false at once with the same error, without waiting.
    EXPECT_FALSE(model->applyDesigns()) << "trying again at once fails the same way";
    EXPECT_EQ(widgets->reloads, 1);

    model->setWidgetPreferences(renamed(start, 0, "Mine again"));
    // The state stays failed after the corrected edit until that edit's own save completes.
    EXPECT_EQ(model->designSaveState(), AgendaModel::DesignSaveState::failed) << "until the next save";
    ASSERT_TRUE(waitUntil([&] { return model->designError().isEmpty(); }, 3000));
    EXPECT_EQ(model->designSaveState(), AgendaModel::DesignSaveState::saved);
    EXPECT_EQ(WidgetPreferencesStore::load(), renamed(start, 0, "Mine again"));
    EXPECT_EQ(widgets->reloads, 2);
}

TEST_F(Designs, NewAndDuplicatedDesignsGetFreeNames)
{
    const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    int changes = 0;
    QObject::connect(model.get(), &AgendaModel::widgetPreferencesChanged, [&] { ++changes; });

    // addDesign returns the new design's id as a lowercase UUID string. The start has three
    // designs, so the new ones come fourth and fifth.
    const QString second = model->addDesign(AgendaStyle::upNext);
    const QString third = model->addDesign(AgendaStyle::upNext);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(uuid.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(second, third);
    EXPECT_EQ(names(model->widgetPreferences()),
              (std::vector<std::string>{"Up Next", "My Day", "My Week", "Up Next 2", "Up Next 3"}));
    EXPECT_EQ(model->widgetPreferences().designs.back().id, third.toStdString());
    EXPECT_EQ(model->widgetPreferences().defaultDesignID, "up-next");

    // Names that differ in letter case are different names.
    model->setWidgetPreferences(renamed(model->widgetPreferences(), 0, "up next"));
    model->addDesign(AgendaStyle::upNext);
    EXPECT_EQ(model->widgetPreferences().designs.back().name, "Up Next");

    const WidgetDesign week = model->widgetPreferences().designs[2];
    // Passing a design makes a copy with its style and options. It is named with " copy", and a
    // second copy gets " copy 2".
    model->addDesign(AgendaStyle::dayList, week);
    const QString copy2 = model->addDesign(AgendaStyle::dayList, week);
    const WidgetDesign& last = model->widgetPreferences().designs.back();
    EXPECT_EQ(last.id, copy2.toStdString());
    EXPECT_EQ(last.name, "My Week copy 2");
    EXPECT_EQ(model->widgetPreferences().designs.end()[-2].name, "My Week copy");
    EXPECT_EQ(last.style, AgendaStyle::weekTimeline) << "a copy keeps its layout";
    EXPECT_EQ(last.options, week.options);

    // The base name for weekOverview is free, so it needs no number; a fresh design gets default
    // options.
    model->addDesign(AgendaStyle::weekOverview);
    EXPECT_EQ(model->widgetPreferences().designs.back().name, "Week Overview");
    EXPECT_EQ(model->widgetPreferences().designs.back().options, WidgetOptions{});
}

TEST_F(Designs, RemovingDesigns)
{
    struct Case {
        const char* name;
        std::vector<WidgetDesign> designs;
        std::string defaultID;
        const char* removed;
        std::vector<std::string> idsAfter;
        std::string defaultAfter;
    };
    const auto a = design("a", "A"), b = design("b", "B"), c = design("c", "C");
    // Removing the default moves the default to the first remaining design, and an unknown id
    // changes nothing. The only design stays, and so do designs that all share the removed id.
    const Case cases[] = {
        {"the default design", {a, b, c}, "a", "a", {"b", "c"}, "b"},
        {"another design", {a, b, c}, "a", "b", {"a", "c"}, "a"},
        {"an unknown id", {a, b}, "a", "x", {"a", "b"}, "a"},
        {"the only design", {a}, "a", "a", {"a"}, "a"},
        {"every design has the id", {a, design("a", "A2")}, "a", "a", {"a", "a"}, "a"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case sets its own preferences, so the cases do not depend on one another.
        model->setWidgetPreferences(WidgetPreferences{k.designs, k.defaultID});
        model->removeDesign(QString::fromUtf8(k.removed));
        EXPECT_EQ(ids(model->widgetPreferences()), k.idsAfter);
        EXPECT_EQ(model->widgetPreferences().defaultDesignID, k.defaultAfter);
    }
}
