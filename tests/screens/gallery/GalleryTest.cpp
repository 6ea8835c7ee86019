// The gallery's sidebar through its own controls: selecting, adding, duplicating,
// deleting and choosing the default design, the connection block and the windows it asks for.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>

#include "GalleryFixture.h"
#include "WidgetPreferencesStore.h"

namespace gallery_testing {
namespace {

using GalleryTest = GalleryFixture;

TEST_F(GalleryTest, SelectsUpNextWithoutAStoredSelectionAndFollowsARowClick)
{
    openGallery();
    EXPECT_EQ(gallery->selectedDesignID(), "up-next");
    EXPECT_EQ(list().selectedID(), "up-next");
    EXPECT_EQ(pane().titleLabel()->text(), "Up Next");

    clickRow("week");
    // Clicking a row stores its id under selectedDesignKey in the fixture's `defaults`.
    EXPECT_EQ(defaults->string(AgendaGalleryView::selectedDesignKey), "week");
    EXPECT_EQ(list().selectedID(), "week");
    EXPECT_EQ(pane().titleLabel()->text(), "My Week");
    EXPECT_EQ(pane().descriptionLabel()->text(), "Your week on a shared time grid.");
    EXPECT_EQ(editor().nameField()->text(), "My Week");
    EXPECT_EQ(editor().layoutPicker()->currentText(), "Week Timeline");

    // The selection survives a new gallery (a relaunch).
    gallery.reset();
    // The new gallery is built but not shown; its selection comes from the stored key alone.
    gallery = std::make_unique<AgendaGalleryView>(*model, screenServices());
    EXPECT_EQ(gallery->selectedDesign().id, "week");
}

TEST_F(GalleryTest, AStoredSelectionOfNoDesignShowsTheDefaultAndIsKept)
{
    // An id that no design has.
    defaults->setString(AgendaGalleryView::selectedDesignKey, "gone");
    openGallery();
    EXPECT_EQ(gallery->selectedDesign().id, "up-next");
    EXPECT_EQ(list().selectedID(), "up-next");
    EXPECT_EQ(editor().nameField()->text(), "Up Next");
    // The stale id is kept as stored, not replaced by the design that is shown.
    EXPECT_EQ(defaults->string(AgendaGalleryView::selectedDesignKey), "gone");
    // Edits act on the default design that is shown.
    editor().nameField()->selectAll();
    QTest::keyClicks(editor().nameField(), "Next up");
    // Typing after selectAll replaces the name, and the edit goes to up-next, the design that is
    // shown.
    EXPECT_EQ(design("up-next").name, "Next up");
}

TEST_F(GalleryTest, AddingADesignOfALayoutSelectsItUnderAFreeName)
{
    openGallery();
    // The add button's menu lists one entry per layout, in the same order as the layout picker.
    QMenu* menu = sidebar().addButton()->menu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Up Next", "Day List", "Day Timeline", "Week Timeline", "Week Agenda", "Week Overview"}));

    for (const char* expected : {"Week Agenda", "Week Agenda 2"}) {
        // Entry 4 is "Week Agenda"; the second time the name is taken, so the new design gets "
        // 2".
        menu->actions()[4]->trigger();
        const WidgetDesign added = designs().back();
        EXPECT_EQ(added.name, expected);
        EXPECT_EQ(added.style, AgendaStyle::weekAgenda);
        EXPECT_EQ(gallery->selectedDesignID().toStdString(), added.id);
        EXPECT_EQ(list().selectedID().toStdString(), added.id);
        // A row's subtitle shows its layout's name.
        EXPECT_EQ(list().row(QString::fromStdString(added.id))->data(DesignList::subtitleRole), "Week Agenda");
        EXPECT_EQ(pane().titleLabel()->text(), expected);
    }
    // The three designs from the start plus the two added; the default is unchanged.
    EXPECT_EQ(designs().size(), 5u);
    EXPECT_EQ(model->widgetPreferences().defaultDesignID, "up-next");
}

TEST_F(GalleryTest, DuplicatingSelectsTheCopy)
{
    openGallery();
    clickRow("week");
    // The second click duplicates the selected copy, so its name gains " copy" twice; each copy
    // goes to the end of the list.
    QTest::mouseClick(sidebar().duplicateButton(), Qt::LeftButton);
    QTest::mouseClick(sidebar().duplicateButton(), Qt::LeftButton);
    ASSERT_EQ(designs().size(), 5u);
    EXPECT_EQ(designs()[3].name, "My Week copy");
    EXPECT_EQ(designs()[4].name, "My Week copy copy");
    EXPECT_EQ(designs()[4].style, AgendaStyle::weekTimeline);
    // The copy keeps the source's options as well as its style.
    EXPECT_EQ(designs()[4].options, design("week").options);
    EXPECT_EQ(gallery->selectedDesignID().toStdString(), designs()[4].id);
}

// Presses the delete confirmation's "Delete design" (or cancels it).
void answerConfirmation(AgendaGalleryView& gallery, bool remove)
{
    QMessageBox* box = gallery.deleteConfirmation();
    ASSERT_NE(box, nullptr);
    // Escape cancels the confirmation without deleting.
    if (!remove) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    // Finds the button by its text; the test fails if there is none.
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == "Delete design") {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no Delete design button";
}

TEST_F(GalleryTest, DeletingAsksFirstThenSelectsTheDefault)
{
    openGallery();
    clickRow("day");
    QTest::mouseClick(sidebar().deleteButton(), Qt::LeftButton);
    ASSERT_NE(gallery->deleteConfirmation(), nullptr);
    EXPECT_EQ(gallery->deleteConfirmation()->text(), "Delete My Day?");
    EXPECT_EQ(gallery->deleteConfirmation()->informativeText(),
              "Widgets using this design will use your app default instead.");
    answerConfirmation(*gallery, false);
    // Cancelling keeps all three designs.
    EXPECT_EQ(designs().size(), 3u);

    // The Delete key on the list asks the same.
    list().setFocus();
    // The Delete key on the focused list opens the same confirmation.
    QTest::keyClick(&list(), Qt::Key_Delete);
    answerConfirmation(*gallery, true);
    EXPECT_EQ(designs().size(), 2u);
    // After the deletion the selection goes to the default, up-next.
    EXPECT_EQ(gallery->selectedDesignID(), "up-next");
    EXPECT_EQ(model->widgetPreferences().defaultDesignID, "up-next");
}

TEST_F(GalleryTest, DeletingTheDefaultMovesItToTheFirstDesignAndTheLastCannotGo)
{
    openGallery();
    clickRow("week");
    // Makes week the default before deleting it.
    QTest::mouseClick(sidebar().defaultButton(), Qt::LeftButton);
    ASSERT_EQ(model->widgetPreferences().defaultDesignID, "week");
    gallery->confirmDelete();
    answerConfirmation(*gallery, true);
    // The default moves to the first design left, up-next.
    EXPECT_EQ(model->widgetPreferences().defaultDesignID, "up-next");
    EXPECT_EQ(gallery->selectedDesignID(), "up-next");

    clickRow("up-next");
    gallery->confirmDelete();
    answerConfirmation(*gallery, true);
    // With up-next gone, day is the only design left and is selected.
    ASSERT_EQ(designs().size(), 1u);
    EXPECT_EQ(designs()[0].id, "day");
    EXPECT_EQ(gallery->selectedDesignID(), "day");
    // One design left: Delete is off (and the key asks nothing), Duplicate still works.
    EXPECT_FALSE(sidebar().deleteButton()->isEnabled());
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(gallery->deleteConfirmation(), nullptr);
    EXPECT_TRUE(sidebar().duplicateButton()->isEnabled());
    QTest::mouseClick(sidebar().duplicateButton(), Qt::LeftButton);
    EXPECT_EQ(designs().size(), 2u);
}

TEST_F(GalleryTest, TheDefaultButtonMakesTheSelectedDesignTheAppDefault)
{
    openGallery();
    EXPECT_EQ(sidebar().defaultButton()->text(), "Default design");
    // The button is off while the selected design is already the default.
    EXPECT_FALSE(sidebar().defaultButton()->isEnabled());
    // The default's row is subtitled "App default" instead of its layout's name.
    EXPECT_EQ(list().row("up-next")->data(DesignList::subtitleRole), "App default");
    EXPECT_EQ(list().row("day")->data(DesignList::subtitleRole), "Day Timeline");

    clickRow("day");
    EXPECT_EQ(sidebar().defaultButton()->text(), "Use as app default");
    ASSERT_TRUE(sidebar().defaultButton()->isEnabled());
    QTest::mouseClick(sidebar().defaultButton(), Qt::LeftButton);
    EXPECT_EQ(model->widgetPreferences().defaultDesignID, "day");
    EXPECT_EQ(sidebar().defaultButton()->text(), "Default design");
    EXPECT_FALSE(sidebar().defaultButton()->isEnabled());
    EXPECT_EQ(list().row("day")->data(DesignList::subtitleRole), "App default");
    // up-next's row shows its layout's name again.
    EXPECT_EQ(list().row("up-next")->data(DesignList::subtitleRole), "Up Next");
    EXPECT_EQ(gallery->selectedDesignID(), "day");
    // Saved once the edits pause.
    waitForDesignSave();
    // The stored file holds the new default once the save is done.
    EXPECT_EQ(WidgetPreferencesStore::load().defaultDesignID, "day");
}

TEST_F(GalleryTest, SignedOutTheConnectionBlockOffersToConnectInTheSettingsSheet)
{
    openGallery();
    EXPECT_EQ(sidebar().connectionLabel()->text(), "Connect your calendar");
    EXPECT_EQ(sidebar().connectionLabel()->symbol(), "person.crop.circle");
    EXPECT_FALSE(sidebar().updatedLabel()->isVisible());
    EXPECT_EQ(sidebar().refreshButton()->text(), "Connect calendar");
    QTest::mouseClick(sidebar().refreshButton(), Qt::LeftButton);
    Sheet* sheet = gallery->settingsSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    // Return presses "Done"; the sheet goes and nothing else happens.
    QTest::keyClick(sheet, Qt::Key_Return);
    // The sheet closes without blocking, so the test polls for up to 2 seconds.
    EXPECT_TRUE(waitUntil([&] { return gallery->settingsSheet() == nullptr; }, 2000));
    EXPECT_EQ(widgets->reloads, 1); // only the start-up's

    // The settings link opens the same sheet, and Escape closes it.
    QTest::mouseClick(sidebar().settingsLink(), Qt::LeftButton);
    ASSERT_NE(gallery->settingsSheet(), nullptr);
    QTest::keyClick(gallery->settingsSheet(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return gallery->settingsSheet() == nullptr; }, 2000));
}

TEST_F(GalleryTest, TheSettingsSheetShowsWhatItsContentHookMakes)
{
    openGallery();
    AgendaModel* given = nullptr;
    // The hook receives the model and returns the widget the sheet shows; it runs when the sheet
    // opens.
    gallery->setSettingsContent([&](AgendaModel& m) {
        given = &m;
        auto* content = new QLabel("Settings");
        content->setObjectName("settings-content");
        return content;
    });
    gallery->openSettings();
    ASSERT_NE(gallery->settingsSheet(), nullptr);
    EXPECT_EQ(given, model.get());
    EXPECT_NE(gallery->settingsSheet()->findChild<QLabel*>("settings-content"), nullptr);
    QTest::mouseClick(gallery->settingsSheet()->doneButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return gallery->settingsSheet() == nullptr; }, 2000));
}

TEST_F(GalleryTest, SignedInTheRefreshButtonSyncsAndIsOffWhileBusy)
{
    storeSignIn();
    // An agenda fetched an hour ago is recent enough that the model makes no requests when it
    // starts.
    saveConnectedAgenda(now - 3600); // fetched at 09:00 today: no sync is due
    openGallery();
    EXPECT_EQ(sidebar().connectionLabel()->text(), "Google connected");
    EXPECT_EQ(sidebar().connectionLabel()->symbol(), "checkmark.circle.fill");
    // The label shows the fetch time, 09:00.
    EXPECT_EQ(sidebar().updatedLabel()->text(), "Updated Mar 4, 09:00");
    EXPECT_EQ(sidebar().refreshButton()->text(), "Refresh events");
    EXPECT_TRUE(calendarRequests().empty());

    // A click starts a sync at once: the model is busy and the button is off until it ends.
    QTest::mouseClick(sidebar().refreshButton(), Qt::LeftButton);
    EXPECT_TRUE(model->busy());
    EXPECT_FALSE(sidebar().refreshButton()->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return !model->busy(); }));
    EXPECT_TRUE(sidebar().refreshButton()->isEnabled());
    EXPECT_FALSE(calendarRequests().empty());
    EXPECT_EQ(widgets->reloads, 3); // start-up, the refresh, the saved sync
    EXPECT_EQ(gallery->settingsSheet(), nullptr);
}

TEST_F(GalleryTest, TheUpdatedTimeIsInTheAgendasOwnZone)
{
    AgendaSnapshot snapshot = googleAgenda(now - 3600);
    snapshot.timeZoneID = "Europe/Helsinki"; // an hour ahead of Berlin
    // 09:00 in Berlin is shown as 10:00 in the agenda's zone.
    EXPECT_EQ(GallerySidebar::updatedText(snapshot), "Updated Mar 4, 10:00");
    // Without a fetch time the text is empty.
    snapshot.fetchedAt.reset();
    EXPECT_EQ(GallerySidebar::updatedText(snapshot), "");
}

TEST_F(GalleryTest, LinksAskTheApplicationForItsWindows)
{
    openGallery();
    // The spy records each request, with the window's name as its first argument.
    QSignalSpy asked(gallery.get(), &AgendaGalleryView::openWindowRequested);
    QTest::mouseClick(sidebar().privacyLink(), Qt::LeftButton);
    QTest::mouseClick(sidebar().setupGuideLink(), Qt::LeftButton);
    QTest::mouseClick(pane().addWidgetButton(), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0][0].toString(), "data-sharing");
    EXPECT_EQ(asked[1][0].toString(), "widget-setup");
    // The add-widget button asks for the same setup window as the guide link.
    EXPECT_EQ(asked[2][0].toString(), "widget-setup");
}

TEST_F(GalleryTest, TabGoesThroughTheColumnsFromLeftToRight)
{
    openGallery();
    list().setFocus();
    // Records each widget the focus lands on, starting at the list, until it reaches the name
    // field or 40 presses have been made.
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 0; i < 40 && visited.back() != editor().nameField(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    // A widget's index in `visited`, or visited.size() if the focus never reached it.
    const auto at = [&](QWidget* w) { return std::find(visited.begin(), visited.end(), w) - visited.begin(); };
    const std::vector<QWidget*> order{&list(),
                                      sidebar().addButton(),
                                      sidebar().duplicateButton(),
                                      sidebar().deleteButton(),
                                      sidebar().refreshButton(),
                                      sidebar().settingsLink(),
                                      sidebar().privacyLink(),
                                      sidebar().setupGuideLink(),
                                      pane().sizePicker(),
                                      pane().addWidgetButton(),
                                      editor().nameField()};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(at(order[i]), at(order[i + 1]));
        // Each later control must also have been reached, not merely be missing from the list.
        EXPECT_LT(at(order[i + 1]), static_cast<long>(visited.size()));
    }
}

TEST_F(GalleryTest, TheWindowKeepsItsLeastSizeAndTheColumnsTheirWidths)
{
    openGallery();
    EXPECT_EQ(gallery->minimumSize(), QSize(1130, 780));
    EXPECT_EQ(sidebar().width(), 215);
    EXPECT_EQ(editor().width(), 315);
}

} // namespace
} // namespace gallery_testing
