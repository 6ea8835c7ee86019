// The gallery's preview pane: the title and description, the design save's states, the
// sample switch, the preview sizes, the card's colour scheme, the widget count and the
// model's message.
#include <QAccessible>
#include <QPaintEvent>

#include "AgendaLinks.h"
#include "AgendaSnapshot.h"
#include "GalleryFixture.h"
#include "ScreenColors.h"
#include "ViewWidget.h"
#include "WidgetPreferencesStore.h"

namespace gallery_testing {
namespace {

using PreviewPaneTest = GalleryFixture;

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(PreviewPaneTest, AnEditReachesTheTitleAtOnceAndTheSaveStateFollowsTheSave)
{
    // Opens the gallery on the "up-next" design, whose stored name is "Up Next". Nothing is
    // pending yet, so the status starts as saved with a checkmark.
    openGallery();
    EXPECT_EQ(pane().saveStatus()->text(), "Saved to widgets");
    EXPECT_EQ(pane().saveStatus()->symbol(), "checkmark.circle");
    // keyClicks types at the end of the field. The title reads "Up Next soon" at once, but the
    // store keeps the old name until the delayed design save runs.
    QTest::keyClicks(editor().nameField(), " soon");
    EXPECT_EQ(pane().titleLabel()->text(), "Up Next soon");
    EXPECT_EQ(pane().saveStatus()->text(), "Saving changes…");
    EXPECT_EQ(pane().saveStatus()->symbol(), "arrow.triangle.2.circlepath");
    // The retry button is only for a failed save. A save that is still waiting leaves it hidden.
    EXPECT_FALSE(pane().retryButton()->isVisible());

    // Only after the fixture's wait does the store hold the new name. The title and the store are
    // updated on different schedules.
    waitForDesignSave();
    EXPECT_EQ(pane().saveStatus()->text(), "Saved to widgets");
    EXPECT_EQ(WidgetPreferencesStore::load().design(std::string("up-next")).name, "Up Next soon");
}

TEST_F(PreviewPaneTest, ABlankNameIsNotSavedUntilItHasANameAgain)
{
    openGallery();
    // Select-all and Backspace empty the field, then two spaces are typed. The scheduled save
    // treats a whitespace-only name as blank and refuses it.
    editor().nameField()->selectAll();
    QTest::keyClick(editor().nameField(), Qt::Key_Backspace);
    QTest::keyClicks(editor().nameField(), "  ");
    waitForDesignSave();
    EXPECT_EQ(pane().saveStatus()->text(), "Changes not saved");
    EXPECT_EQ(pane().saveStatus()->symbol(), "exclamationmark.circle");
    EXPECT_TRUE(pane().saveError()->isVisible());
    EXPECT_EQ(pane().saveError()->text(), "Give each widget design a name before applying it.");
    ASSERT_TRUE(pane().retryButton()->isVisible());
    EXPECT_EQ(pane().retryButton()->text(), "Try saving again");

    // Trying again at once fails the same way while the name stays blank.
    QTest::mouseClick(pane().retryButton(), Qt::LeftButton);
    // The click retries at once, but the name is still blank. The status stays failed and the
    // store keeps "Up Next".
    EXPECT_EQ(pane().saveStatus()->text(), "Changes not saved");
    EXPECT_EQ(WidgetPreferencesStore::load().design(std::string("up-next")).name, "Up Next");

    // The new text is typed after the two spaces, so the field holds "  Later". The saved name
    // keeps those leading spaces, as the last check shows.
    QTest::keyClicks(editor().nameField(), "Later");
    EXPECT_EQ(pane().saveStatus()->text(), "Changes not saved"); // until the next save
    waitForDesignSave();
    // The next scheduled save succeeds, which hides the error text and the retry button together.
    EXPECT_EQ(pane().saveStatus()->text(), "Saved to widgets");
    EXPECT_FALSE(pane().saveError()->isVisible());
    EXPECT_FALSE(pane().retryButton()->isVisible());
    EXPECT_EQ(WidgetPreferencesStore::load().design(std::string("up-next")).name, "  Later");
}

TEST_F(PreviewPaneTest, TryingAgainSavesAtOnceOnceTheNameIsBack)
{
    openGallery();
    // Emptying the name and waiting lets the scheduled save fail, which brings up the retry
    // button.
    editor().nameField()->selectAll();
    QTest::keyClick(editor().nameField(), Qt::Key_Backspace);
    waitForDesignSave();
    ASSERT_TRUE(pane().retryButton()->isVisible());
    // A name typed, and the retry pressed before the save delay is over.
    QTest::keyClicks(editor().nameField(), "Now");
    // The retry is pressed before the new save's delay is over. It saves "Now" at once, so the
    // store holds it without a wait.
    QTest::mouseClick(pane().retryButton(), Qt::LeftButton);
    EXPECT_EQ(pane().saveStatus()->text(), "Saved to widgets");
    EXPECT_EQ(WidgetPreferencesStore::load().design(std::string("up-next")).name, "Now");
}

TEST_F(PreviewPaneTest, SignedOutThePreviewShowsTheSampleWeek)
{
    // With no connected agenda, the switch is hidden and a fixed "Sample events" note takes its
    // place. The snapshot comes from the "sample" source yet still counts as connected.
    openGallery();
    EXPECT_FALSE(pane().sampleSwitch()->isVisible());
    EXPECT_TRUE(pane().sampleNote()->isVisible());
    EXPECT_EQ(pane().sampleNote()->text(), "Sample events");
    EXPECT_TRUE(gallery->showsSample());
    EXPECT_TRUE(gallery->previewSnapshot()->connected);
    EXPECT_EQ(gallery->previewSnapshot()->source, "sample");
    EXPECT_TRUE(contains(cardTexts(), "Sample events"));
    // Screen readers hear what the card draws.
    EXPECT_EQ(pane().card()->card()->accessibleName(), "Widget preview");
    // Only part of the description is checked, because it is built from everything the card draws.
    EXPECT_TRUE(pane().card()->card()->accessibleDescription().contains("Refresh calendar"));
}

TEST_F(PreviewPaneTest, ConnectedTheSampleSwitchChoosesBetweenTheAgendaAndTheSampleWeek)
{
    // Stores an agenda fetched 3600 seconds before the fixture's now. The gallery opens connected,
    // with the switch shown, unchecked, on real events.
    saveConnectedAgenda(now - 3600);
    openGallery();
    ASSERT_TRUE(pane().sampleSwitch()->isVisible());
    EXPECT_FALSE(pane().sampleNote()->isVisible());
    EXPECT_FALSE(pane().sampleSwitch()->isChecked());
    EXPECT_EQ(gallery->previewSnapshot()->source, "google");
    // "standup" is one of the stored agenda's events. It never appears on the card together with
    // the sample note.
    EXPECT_TRUE(contains(cardTexts(), "standup"));
    EXPECT_FALSE(contains(cardTexts(), "Sample events"));

    // Checking the switch turns sampleData on and moves the snapshot to the sample source. The
    // second click unchecks it and brings the agenda's events back.
    QTest::mouseClick(pane().sampleSwitch(), Qt::LeftButton);
    EXPECT_TRUE(gallery->sampleData());
    EXPECT_EQ(gallery->previewSnapshot()->source, "sample");
    EXPECT_TRUE(contains(cardTexts(), "Sample events"));
    EXPECT_FALSE(contains(cardTexts(), "standup"));

    QTest::mouseClick(pane().sampleSwitch(), Qt::LeftButton);
    EXPECT_TRUE(contains(cardTexts(), "standup"));
}

TEST_F(PreviewPaneTest, EachPreviewSizeDrawsTheCardAtThatWidgetSize)
{
    openGallery();
    EXPECT_EQ(pane().sizePicker()->accessibleName(), "Preview size");
    std::vector<QString> labels;
    for (const QString& key : pane().sizePicker()->keys())
        labels.push_back(pane().sizePicker()->button(key)->text());
    // The picker returns its keys in display order, from small to tall. "large" is selected when
    // the gallery opens, drawn at 344 by 344.
    EXPECT_EQ(labels, (std::vector<QString>{"Small", "Medium", "Large", "Wide", "Tall"}));
    EXPECT_EQ(pane().sizePicker()->current(), "large");
    EXPECT_EQ(pane().card()->card()->size(), QSize(344, 344));

    // Each key with its expected card size and caption. Small and medium share the compact-layout
    // caption; the three larger sizes share the same-design caption.
    const struct {
        const char* key;
        QSize size;
        const char* caption;
    } cases[] = {
        {"small", {164, 164}, "Small sizes use a compact version of the selected layout."},
        {"medium", {344, 164}, "Small sizes use a compact version of the selected layout."},
        {"large", {344, 344}, "Preview uses the same design as your desktop widget."},
        {"wide", {704, 344}, "Preview uses the same design as your desktop widget."},
        {"tall", {344, 704}, "Preview uses the same design as your desktop widget."},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the size key to any failure raised inside this loop pass.
        SCOPED_TRACE(c.key);
        QTest::mouseClick(pane().sizePicker()->button(c.key), Qt::LeftButton);
        EXPECT_EQ(pane().sizePicker()->current(), c.key);
        EXPECT_EQ(pane().card()->card()->size(), c.size);
        // The laid-out scene must have the same width as the widget frame, not only the frame
        // itself.
        EXPECT_EQ(pane().card()->card()->scene().size.width, c.size.width());
        EXPECT_EQ(pane().caption()->text(), c.caption);
    }
    // The arrow keys move the choice too.
    pane().sizePicker()->setFocus();
    // After the loop, "tall" is selected. Left moves the choice one step back, to "wide".
    QTest::keyClick(pane().sizePicker(), Qt::Key_Left);
    EXPECT_EQ(gallery->previewSize(), AgendaPreviewSize::wide);
}

TEST_F(PreviewPaneTest, ALayoutChangeReachesTheDescriptionAndCardAndKeepsTheSize)
{
    openGallery();
    QTest::mouseClick(pane().sizePicker()->button("wide"), Qt::LeftButton);
    // The card's texts at the wide size, so that the layout change shows up as a change in what is
    // drawn.
    const auto before = cardTexts();
    pick(editor().layoutPicker(), "Week Agenda");
    EXPECT_EQ(pane().descriptionLabel()->text(), "Daily lists for the week.");
    EXPECT_NE(cardTexts(), before);
    EXPECT_EQ(gallery->previewSize(), AgendaPreviewSize::wide);
    EXPECT_EQ(pane().sizePicker()->current(), "wide");
    // All five sizes stay on offer after the layout change.
    EXPECT_EQ(pane().sizePicker()->keys().size(), 5u);
}

TEST_F(PreviewPaneTest, TheCardTakesTheSchemeOfTheDesignsAppearance)
{
    openGallery();
    // The test palette starts light. The later switch to a dark palette is therefore a real
    // change.
    ASSERT_EQ(ScreenColors::scheme(gallery->palette()), viewkit::ColorScheme::light);
    EXPECT_EQ(pane().card()->colorScheme(), viewkit::ColorScheme::light);
    // Picking Dark forces the dark scheme even though the window's palette is still light.
    pick(editor().appearancePicker(), "Dark");
    EXPECT_EQ(pane().card()->colorScheme(), viewkit::ColorScheme::dark);
    // The card's background is the placed widget's dark one.
    const auto& items = pane().card()->card()->scene().items;
    // Looks through the scene for a filled shape whose fill equals the placed widget's dark
    // background. Any matching shape passes.
    const auto background = std::find_if(items.begin(), items.end(), [](const viewkit::SceneItem& item) {
        const auto* shape = std::get_if<viewkit::ShapeItem>(&item);
        return shape && shape->fill == ScreenColors::widgetBackground(viewkit::ColorScheme::dark);
    });
    EXPECT_NE(background, items.end());

    // "Match System Settings" follows the window when the desktop turns dark.
    pick(editor().appearancePicker(), "Match System Settings");
    EXPECT_EQ(pane().card()->colorScheme(), viewkit::ColorScheme::light);
    // A copy of the current palette with a dark window colour and light text. The card takes the
    // dark scheme without a new pick.
    QPalette dark = gallery->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 240));
    gallery->setPalette(dark);
    EXPECT_EQ(pane().card()->colorScheme(), viewkit::ColorScheme::dark);
}

TEST_F(PreviewPaneTest, TheWidgetCountLineCountsPlacedWidgets)
{
    // widgetCountText is static. nullopt asks the user to add a widget. Any known count, zero
    // included, gives the count line, and only 1 takes the singular "widget".
    EXPECT_EQ(GalleryPreviewPane::widgetCountText(std::nullopt),
              "Add a widget, then choose one of your saved designs.");
    EXPECT_EQ(GalleryPreviewPane::widgetCountText(0),
              "0 widgets set up on this Mac. Each can use a different saved design.");
    EXPECT_EQ(GalleryPreviewPane::widgetCountText(1),
              "1 widget set up on this Mac. Each can use a different saved design.");
    EXPECT_EQ(GalleryPreviewPane::widgetCountText(2),
              "2 widgets set up on this Mac. Each can use a different saved design.");

    // The fake widget service reports exactly one placed widget, so the label should show the text
    // for 1.
    widgets->answer = WidgetCenterClient::Configurations::success({WidgetInfo{"Quendle", "systemSmall"}});
    openGallery();
    // The count arrives after openGallery returns, so the test polls until the model has it.
    EXPECT_TRUE(waitUntil([&] { return model->widgetCount().has_value(); }));
    EXPECT_EQ(pane().widgetCountLabel()->text(), GalleryPreviewPane::widgetCountText(1));
}

TEST_F(PreviewPaneTest, TheModelsMessageShowsUnderTheFooterWhileItHasOne)
{
    openGallery();
    // The label stays hidden while the model's message is empty.
    EXPECT_FALSE(pane().messageLabel()->isVisible());
    await(model->refreshFromUser()); // signed out: it says how to connect
    ASSERT_FALSE(model->message().isEmpty());
    EXPECT_TRUE(pane().messageLabel()->isVisible());
    EXPECT_EQ(pane().messageLabel()->text(), model->message());
}

TEST_F(PreviewPaneTest, ThePreviewClockMovesOnlyAtItsTicksWhileShown)
{
    openGallery();
    // The fixture's now is what the preview clock reads. The preview date changes only when that
    // clock ticks.
    const Moment opened = now;
    EXPECT_EQ(gallery->previewDate(), opened);
    auto* clock = gallery->findChild<QTimer*>("previewClock");
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isActive());
    // The clock fires every 60000 ms, which is one minute.
    EXPECT_EQ(clock->interval(), 60000);

    // now moves 90 seconds ahead, and a repaint alone leaves the preview date unchanged. Only
    // advancePreviewClock takes the new time.
    now = opened + 90;
    pane().update();
    EXPECT_EQ(gallery->previewDate(), opened);
    gallery->advancePreviewClock();
    EXPECT_EQ(gallery->previewDate(), opened + 90);

    // Hiding the gallery stops the clock, and showing it again restarts it.
    gallery->hide();
    EXPECT_FALSE(clock->isActive());
    gallery->show();
    EXPECT_TRUE(clock->isActive());
}

// The parts of `window` that its widgets paint while it lives, in the window's coordinates.
class PaintedArea : public QObject {
public:
    // Filters events for the whole application, so paints of any widget inside the window are
    // seen. The destructor removes the filter, which ends collection when the object leaves scope.
    explicit PaintedArea(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintedArea() override { qApp->removeEventFilter(this); }
    const QRegion& region() const { return region_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A paint region is in the painted widget's own coordinates. It is shifted by that
        // widget's offset in the window before being added, so every region shares one frame.
        // Paints of other windows are ignored.
        if (event->type() == QEvent::Paint && widget && widget->window() == window_)
            region_ += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(window_, QPoint()));
        // Returning false lets every event reach its widget; the filter only watches.
        return false;
    }

private:
    QWidget* window_;
    QRegion region_;
};

// Runs the event loop until what is shown has been painted.
void settlePaints()
{
    // The short wait lets queued update requests become paint events. processEvents then delivers
    // any that remain.
    QTest::qWait(50);
    QCoreApplication::processEvents();
}

TEST_F(PreviewPaneTest, AMinuteTickDrawsOnlyWhatTheCardShowsOfTheTime)
{
    openGallery();
    // Whether the card draws its design differently a minute later: the current-time
    // line of the day moves, the list of what is next does not.
    for (const auto& [id, moves] : {std::pair{"day", true}, std::pair{"up-next", false}}) {
        // The design is switched and fully painted before PaintedArea exists, so the switch's own
        // repaint is not counted.
        gallery->setSelectedDesignID(QString::fromUtf8(id));
        settlePaints();
        const std::string before = cardDrawing();
        const QWidget& card = *pane().card()->card();
        // The card's frame in gallery coordinates, the same frame that PaintedArea collects in.
        const QRect cardArea(card.mapTo(gallery.get(), QPoint()), card.size());

        PaintedArea painted(gallery.get());
        // Moves the clock on by one minute, then ticks the preview.
        now = now + 60;
        gallery->advancePreviewClock();
        settlePaints();
        EXPECT_EQ(gallery->previewDate(), now) << id;
        // Whichever design is selected, the card must match a fresh drawing of it at the new time.
        EXPECT_EQ(cardDrawing(), drawingOf(gallery->selectedDesign())) << id << ": the card follows the clock";
        EXPECT_EQ(cardDrawing() != before, moves) << id;
        // A design whose drawing stayed the same must paint nothing. One whose drawing changed
        // must paint something.
        EXPECT_EQ(painted.region().isEmpty(), !moves) << id;
        // Subtracting the card's frame leaves whatever was painted outside it, which must be
        // nothing.
        const QRect beyond = (painted.region() - QRegion(cardArea)).boundingRect();
        EXPECT_TRUE(beyond.isEmpty()) << id << ": painted beyond the card, " << beyond.x() << "," << beyond.y() << " "
                                      << beyond.width() << "x" << beyond.height();
        // The painted area must be under half the card's height, so only the changed part was
        // repainted.
        EXPECT_LT(painted.region().boundingRect().height(), cardArea.height() / 2)
            << id << ": only where the drawing changed";
    }
}

// Lays out what changed, as the next turn of the event loop would.
void settleLayouts()
{
    // Delivers pending layout requests now, so the sizes and positions read afterwards are the
    // laid-out ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

TEST_F(PreviewPaneTest, ALongNameStaysOnOneLineAndEndsWithAnEllipsis)
{
    openGallery();
    ElidingLabel& title = *pane().titleLabel();
    // The one-line title height and the gallery's minimum width, captured before the long name for
    // later comparison.
    const int lineHeight = title.height();
    const int galleryWidth = gallery->minimumSizeHint().width();
    const QString name = QStringLiteral("A design whose name is far too long for one line above the preview of "
                                        "its widget, however wide the window");
    editor().nameField()->selectAll();
    QTest::keyClicks(editor().nameField(), name);
    settleLayouts();
    EXPECT_EQ(title.text(), name) << "the name itself stays whole";
    EXPECT_TRUE(title.isElided());
    EXPECT_TRUE(title.shownText().endsWith(QStringLiteral("…"))) << title.shownText().toStdString();
    // chopped(1) drops the ellipsis. What remains must be the start of the full name.
    EXPECT_TRUE(name.startsWith(title.shownText().chopped(1)));
    EXPECT_EQ(title.height(), lineHeight);
    EXPECT_EQ(gallery->minimumSizeHint().width(), galleryWidth) << "the name does not widen the gallery";
    // The title ends before the save status begins.
    const QRect titleFrame(title.mapTo(&pane(), QPoint()), title.size());
    // In pane coordinates, the title's left edge plus the width of its shown text must end before
    // the save status begins.
    EXPECT_LT(titleFrame.left() + title.fontMetrics().horizontalAdvance(title.shownText()),
              pane().saveStatus()->mapTo(&pane(), QPoint()).x());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&title);
    ASSERT_NE(accessible, nullptr);
    // Accessibility reports the full name, not the elided text.
    EXPECT_EQ(accessible->text(QAccessible::Name), name);

    editor().nameField()->selectAll();
    QTest::keyClicks(editor().nameField(), QStringLiteral("Short"));
    // A short name stops eliding at once, with no layout pass in between.
    EXPECT_FALSE(title.isElided());
    EXPECT_EQ(title.shownText(), QStringLiteral("Short"));
}

TEST_F(PreviewPaneTest, ClearingTheNameMovesNothingBelowTheTitle)
{
    openGallery();
    settleLayouts();
    // The size picker's and the card's positions in pane coordinates. They show whether anything
    // below the title has moved.
    const auto positions = [&] {
        return std::pair{pane().sizePicker()->mapTo(&pane(), QPoint()), pane().card()->mapTo(&pane(), QPoint())};
    };
    const auto before = positions();
    const int lineHeight = pane().titleLabel()->height();
    editor().nameField()->selectAll();
    // The name is emptied, and the title must keep its one-line height instead of collapsing.
    QTest::keyClick(editor().nameField(), Qt::Key_Backspace);
    settleLayouts();
    EXPECT_EQ(positions(), before) << "a blank title keeps its line";
    EXPECT_EQ(pane().titleLabel()->height(), lineHeight);
    // The failed save shows its error and "Try saving again" beside the title.
    waitForDesignSave();
    ASSERT_TRUE(pane().retryButton()->isVisible());
    // The layout runs again once the error and the retry button appear, and the positions are
    // checked once more.
    settleLayouts();
    EXPECT_EQ(positions(), before) << "the save's error fits beside the title";
}

TEST_F(PreviewPaneTest, TheCardsLinksGoWhereTheWidgetsLinksGo)
{
    openGallery();
    // keyboardLinks lists the link regions the card drew, with frames in card coordinates.
    ViewWidget& card = *pane().card()->card();
    const auto& drawn = card.keyboardLinks();
    const auto refresh = std::find_if(drawn.begin(), drawn.end(),
                                      [](const viewkit::LinkRegion& link) { return link.url == AgendaLinks::refresh(); });
    ASSERT_NE(refresh, drawn.end()) << "the refresh arrow every card draws";
    // Clicks the centre of the refresh link's frame. The fixture records each opened URL in links.
    QTest::mouseClick(&card, Qt::LeftButton, {},
                      QPoint(static_cast<int>(refresh->frame.x + refresh->frame.width / 2),
                             static_cast<int>(refresh->frame.y + refresh->frame.height / 2)));
    EXPECT_EQ(links, std::vector<QUrl>{QUrl(QString::fromStdString(AgendaLinks::refresh()))});

    // From the keyboard as well: Tab comes into the card at its first link.
    card.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(card.focusedLink(), 0u);
    QTest::keyClick(&card, Qt::Key_Return);
    ASSERT_EQ(links.size(), 2u);
    // The keyboard opens the first drawn link, which need not be the refresh link.
    EXPECT_EQ(links.back(), QUrl(QString::fromStdString(drawn.front().url)));
}

} // namespace
} // namespace gallery_testing
