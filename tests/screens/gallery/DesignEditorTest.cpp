// The design editor through its controls: every option writes the whole design into the
// model at once and reaches the preview, options that do not apply are disabled and keep
// their values, and the timeline's hours keep their order.
#include <functional>

#include "GalleryFixture.h"
#include "WidgetPreferencesStore.h"

namespace gallery_testing {
namespace {

using DesignEditorTest = GalleryFixture;
using Hours = std::pair<std::int64_t, std::int64_t>; // first and last hour

// Clicks a switch of the editor as a user does.
void flip(SwitchButton* control)
{
    // mouseClick with no position presses at the middle of the switch.
    QTest::mouseClick(control, Qt::LeftButton);
}

// A positive `times` presses the up button that many times and a negative one the down button;
// zero presses nothing.
void step(Stepper* stepper, int times)
{
    QToolButton* button = times > 0 ? stepper->upButton() : stepper->downButton();
    for (int i = 0; i < std::abs(times); ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

TEST_F(DesignEditorTest, EachControlWritesTheWholeDesignAtOnceAndTheCardFollows)
{
    openGallery();
    clickRow("day"); // a day timeline, where every control is enabled
    // Picks the wide preview size before the edits, so every card drawing below is compared at
    // that size.
    QTest::mouseClick(pane().sizePicker()->button("wide"), Qt::LeftButton);
    const struct {
        const char* name;
        std::function<void(WidgetDesignEditor&)> act;
        std::function<void(WidgetDesign&)> expected;
    } cases[] = {
        {"name", [](auto& e) { QTest::keyClicks(e.nameField(), "!"); }, [](auto& d) { d.name += "!"; }},
        {"layout", [](auto& e) { pick(e.layoutPicker(), "Week Timeline"); },
         [](auto& d) { d.style = AgendaStyle::weekTimeline; }},
        {"appearance", [](auto& e) { pick(e.appearancePicker(), "Dark"); },
         [](auto& d) { d.options.appearance = AgendaAppearance::dark; }},
        {"completed", [](auto& e) { flip(e.completedSwitch()); }, [](auto& d) { d.options.showCompleted = false; }},
        {"all-day", [](auto& e) { flip(e.allDaySwitch()); }, [](auto& d) { d.options.showAllDay = false; }},
        {"times", [](auto& e) { flip(e.timesSwitch()); }, [](auto& d) { d.options.showTimes = false; }},
        {"weekends", [](auto& e) { flip(e.weekendsSwitch()); }, [](auto& d) { d.options.showWeekends = false; }},
        {"density", [](auto& e) { pick(e.densityPicker(), "Spacious"); },
         [](auto& d) { d.options.spacing = AgendaSpacing::spacious; }},
        {"title lines", [](auto& e) { step(e.titleLinesStepper(), -1); }, [](auto& d) { d.options.titleLines = 1; }},
        {"hours", [](auto& e) { pick(e.hoursPicker(), "Full 24 hours"); },
         [](auto& d) { d.options.hours = AgendaHours::fullDay; }},
        {"collapse", [](auto& e) { flip(e.collapseSwitch()); }, [](auto& d) { d.options.collapseFreeTime = true; }},
        {"overlap", [](auto& e) { pick(e.overlapPicker(), "Group overlapping events"); },
         [](auto& d) { d.options.overlap = AgendaOverlap::grouped; }},
    };
    // The cases run in order on one design, so each expected state is the model's current one with
    // one more change to designs[1], the day design selected above.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetPreferences expected = model->widgetPreferences();
        c.expected(expected.designs[1]);
        // The counter is shared, so the lambda's copy and this loop see the same count.
        const auto writes = std::make_shared<int>(0);
        const auto counting = QObject::connect(model.get(), &AgendaModel::widgetPreferencesChanged, [writes] { ++*writes; });
        c.act(editor());
        // Disconnecting before the checks keeps the writes of later cases out of this case's
        // count.
        QObject::disconnect(counting);
        // Exactly one change signal per action means the whole design is written at once, not
        // field by field.
        EXPECT_EQ(*writes, 1);
        EXPECT_EQ(model->widgetPreferences(), expected);
        EXPECT_EQ(pane().titleLabel()->text(), QString::fromStdString(expected.designs[1].name));
        // The card draws the design as it is now.
        EXPECT_TRUE(cardDrawing() == drawingOf(expected.designs[1]));
    }
    // The edits stay unapplied in the model until the save that follows them; waitForDesignSave
    // waits for it.
    EXPECT_TRUE(model->hasUnappliedDesigns());
    waitForDesignSave();
    EXPECT_FALSE(model->hasUnappliedDesigns());
}

TEST_F(DesignEditorTest, ControlsThatDoNotApplyToTheLayoutAreDisabledAndKeepTheirValues)
{
    openGallery();
    const struct {
        const char* layout;
        bool completed, times, weekends, titleLines, timeline;
    } cases[] = {
        {"Up Next", false, true, false, true, false},
        {"Day List", true, true, false, true, false},
        {"Day Timeline", true, true, false, true, true},
        {"Week Timeline", true, true, true, true, true},
        {"Week Agenda", true, true, true, true, false},
        {"Week Overview", true, false, true, false, false},
    };
    // Values that differ from the defaults, so that a disabled control shows them.
    flip(editor().timesSwitch());
    // Title lines go from the default of 2 to 3, on up-next, the design that is selected when the
    // gallery opens.
    step(editor().titleLinesStepper(), 1);
    // The options stored before any layout change; picking a layout changes only the style, so
    // these must stay the same.
    const WidgetOptions stored = model->widgetPreferences().design(std::string("up-next")).options;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        // Only the enabled state follows the layout; the disabled controls still show the edited
        // values.
        pick(editor().layoutPicker(), c.layout);
        EXPECT_EQ(editor().completedSwitch()->isEnabled(), c.completed);
        EXPECT_TRUE(editor().allDaySwitch()->isEnabled());
        EXPECT_EQ(editor().timesSwitch()->isEnabled(), c.times);
        EXPECT_EQ(editor().weekendsSwitch()->isEnabled(), c.weekends);
        EXPECT_EQ(editor().titleLinesStepper()->isEnabled(), c.titleLines);
        EXPECT_EQ(editor().timelineSection()->isEnabled(), c.timeline);
        // The timeline section stays visible even for layouts where it is disabled.
        EXPECT_TRUE(editor().timelineSection()->isVisible());
        EXPECT_FALSE(editor().timesSwitch()->isChecked());
        EXPECT_EQ(editor().titleLinesStepper()->text(), "Title lines: 3");
        EXPECT_EQ(model->widgetPreferences().design(std::string("up-next")).options, stored);
    }
}

TEST_F(DesignEditorTest, TitleLinesStayWithinOneToThree)
{
    openGallery();
    Stepper* lines = editor().titleLinesStepper();
    EXPECT_EQ(lines->text(), "Title lines: 2");
    EXPECT_EQ(lines->accessibleName(), "Title lines: 2");
    // Five presses up from 2 stop at 3, and the up button turns off at the top.
    step(lines, 5);
    EXPECT_EQ(design("up-next").options.titleLines, 3);
    EXPECT_FALSE(lines->upButton()->isEnabled());
    lines->setFocus();
    // The Down arrow steps like the down button; five presses from 3 stop at 1.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(lines, Qt::Key_Down);
    EXPECT_EQ(design("up-next").options.titleLines, 1);
    EXPECT_FALSE(lines->downButton()->isEnabled());
    EXPECT_EQ(lines->text(), "Title lines: 1");
}

TEST_F(DesignEditorTest, ChoosingHoursShowsStartAndEndAndTheEndStaysAfterTheStart)
{
    openGallery();
    clickRow("day");
    EXPECT_FALSE(editor().startStepper()->isVisible());
    pick(editor().hoursPicker(), "Choose hours");
    ASSERT_TRUE(editor().startStepper()->isVisible());
    // The hours shown when the range is first chosen.
    EXPECT_EQ(editor().startStepper()->text(), "Start: 08:00");
    EXPECT_EQ(editor().endStepper()->text(), "End: 20:00");

    // Reads the day design's hours afresh after each step.
    const auto hours = [&] {
        const WidgetOptions o = design("day").options;
        return std::pair{o.firstHour, o.lastHour};
    };
    step(editor().startStepper(), 12); // to 20: the end moves to 21
    EXPECT_EQ(hours(), Hours(20, 21));
    EXPECT_EQ(editor().endStepper()->text(), "End: 21:00");
    step(editor().startStepper(), 5); // up to 23 at most: the end to 24
    EXPECT_EQ(hours(), Hours(23, 24));
    EXPECT_FALSE(editor().startStepper()->upButton()->isEnabled());
    EXPECT_EQ(editor().endStepper()->text(), "End: 24:00");
    step(editor().startStepper(), -13); // down to 10: the end stays
    EXPECT_EQ(hours(), Hours(10, 24));

    // The end cannot go past 24 or below the start's next hour.
    EXPECT_FALSE(editor().endStepper()->upButton()->isEnabled());
    // Twenty steps down from 24 stop at 11, one hour after the start of 10.
    step(editor().endStepper(), -20);
    EXPECT_EQ(hours(), Hours(10, 11));
    EXPECT_FALSE(editor().endStepper()->downButton()->isEnabled());

    // Another hours mode hides both and keeps them; choosing hours again shows them.
    pick(editor().hoursPicker(), "Fit all events");
    EXPECT_FALSE(editor().startStepper()->isVisible());
    EXPECT_FALSE(editor().endStepper()->isVisible());
    // Hiding the steppers leaves the model's hours as they were.
    EXPECT_EQ(hours(), Hours(10, 11));
    pick(editor().hoursPicker(), "Choose hours");
    EXPECT_EQ(editor().startStepper()->text(), "Start: 10:00");
    EXPECT_EQ(editor().endStepper()->text(), "End: 11:00");
}

TEST_F(DesignEditorTest, HoursFromAFileNotWrittenHereStillGiveAnEndRangeUpTo24)
{
    WidgetPreferences odd = WidgetPreferences::defaults();
    // A custom range beyond the editor's bounds: a start past 23 and an end before the start.
    odd.designs[1].options.hours = AgendaHours::custom;
    odd.designs[1].options.firstHour = 30;
    odd.designs[1].options.lastHour = 5;
    WidgetPreferencesStore::save(odd);
    openGallery();
    clickRow("day");
    // The end's range is capped at 24, so with a start of 30 its minimum is 24, not 31, and the
    // range stays valid.
    EXPECT_EQ(editor().endStepper()->minimum(), 24);
    EXPECT_EQ(editor().endStepper()->maximum(), 24);
    // The start shows the stored 30 unchanged until it is stepped.
    EXPECT_EQ(editor().startStepper()->text(), "Start: 30:00");
    // The first step brings the start back into its range and the end after it.
    step(editor().startStepper(), -1);
    // One step down from 30 clamps the start to its top of 23, and the end moves to 24, the
    // start's next hour.
    EXPECT_EQ(design("day").options.firstHour, 23);
    EXPECT_EQ(design("day").options.lastHour, 24);
}

TEST_F(DesignEditorTest, ControlsAreNamedForAccessibility)
{
    openGallery();
    EXPECT_EQ(editor().nameField()->accessibleName(), "Name");
    EXPECT_EQ(editor().layoutPicker()->accessibleName(), "Layout");
    EXPECT_EQ(editor().weekendsSwitch()->accessibleName(), "Show weekends");
    EXPECT_EQ(editor().overlapPicker()->accessibleName(), "Overlapping events");
    // Gathers the picker's entries in the order they are shown.
    QStringList layouts;
    for (int i = 0; i < editor().layoutPicker()->count(); ++i)
        layouts << editor().layoutPicker()->itemText(i);
    EXPECT_EQ(layouts, (QStringList{"Up Next", "Day List", "Day Timeline", "Week Timeline", "Week Agenda", "Week Overview"}));
    QStringList appearances;
    for (int i = 0; i < editor().appearancePicker()->count(); ++i)
        appearances << editor().appearancePicker()->itemText(i);
    EXPECT_EQ(appearances, (QStringList{"Match System Settings", "Light", "Dark"}));
}

} // namespace
} // namespace gallery_testing
