/*
 * Builds the gallery on a started model and gives the tests ways to drive and read it: screen
 * services that read the fixture's clock and gather opened links, a saved connected agenda, a wait
 * for design saves, row clicks, and the preview card's drawing as JSON text. openGallery must run
 * before any helper that uses `model` or `gallery`.
 */
#include "GalleryFixture.h"

#include "AgendaCache.h"
#include "Scene.h"
#include "SceneJson.h"

namespace gallery_testing {

void GalleryFixture::TearDown()
{
    // The gallery holds the model by reference, so the gallery goes first, and both go before the
    // base fixture's teardown.
    gallery.reset();
    model.reset();
    ModelFixture::TearDown();
}

AgendaGalleryView& GalleryFixture::openGallery()
{
    model = startedModel();
    gallery = std::make_unique<AgendaGalleryView>(*model, screenServices());
    gallery->resize(AgendaGalleryView::minimumWidth, AgendaGalleryView::minimumHeight);
    gallery->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(gallery.get()));
    return *gallery;
}

ScreenServices GalleryFixture::screenServices()
{
    ScreenServices services;
    // Both services capture `this`: the clock follows later changes to `now`, and the services
    // must not outlive the fixture.
    services.now = [this] { return now; };
    services.openLink = [this](const QUrl& url) { links.push_back(url); };
    return services;
}

void GalleryFixture::saveConnectedAgenda(Moment fetchedAt)
{
    AgendaSnapshot snapshot = googleAgenda(fetchedAt, {});
    snapshot.timeZoneID = "Europe/Berlin";
    // Two events later today (the clock stands at 10:00).
    for (const auto& [id, hour] : {std::pair{"standup", 11}, std::pair{"review", 14}})
        snapshot.events.push_back(AgendaEvent{id, id, now + 3600 * (hour - 10), now + 3600 * (hour - 9), false, {}, {},
                                              {}, {}, {}, {}, {}});
    AgendaCache::save(snapshot);
}

void GalleryFixture::waitForDesignSave()
{
    const QString errorBefore = model->designError();
    EXPECT_TRUE(waitUntil([&] {
        // Done once nothing is left unapplied, or once an error appears that differs from the one
        // shown before the wait; an old error does not count.
        return !model->hasUnappliedDesigns() || (!model->designError().isEmpty() && model->designError() != errorBefore);
    })) << "no design save";
}

void GalleryFixture::clickRow(const std::string& id)
{
    QListWidgetItem* row = list().row(QString::fromStdString(id));
    ASSERT_NE(row, nullptr) << id;
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(row).center());
}

WidgetDesign GalleryFixture::design(const std::string& id) const
{
    for (const WidgetDesign& d : designs()) {
        if (d.id == id)
            return d;
    }
    // Fails the test but returns an empty design, so the caller can go on.
    ADD_FAILURE() << "no design " << id;
    return {};
}

std::string GalleryFixture::cardDrawing() const
{
    return viewkit::sceneJson(gallery->previewPane()->card()->card()->scene());
}

std::string GalleryFixture::drawingOf(const WidgetDesign& design) const
{
    // A fresh card with the live card's palette and the gallery's snapshot, date, sample flag and
    // size, so the design is the only thing that differs.
    PreviewCardWidget card;
    card.setPalette(gallery->previewPane()->card()->palette());
    card.showDesign(design, gallery->previewSnapshot(), gallery->previewDate(), gallery->showsSample(),
                    gallery->previewSize());
    return viewkit::sceneJson(card.card()->scene());
}

std::vector<std::string> GalleryFixture::cardTexts() const
{
    std::vector<std::string> texts;
    // Only text runs are kept; other scene items are skipped.
    for (const viewkit::SceneItem& item : gallery->previewPane()->card()->card()->scene().items) {
        if (const auto* run = std::get_if<viewkit::TextRun>(&item))
            texts.push_back(run->text);
    }
    return texts;
}

} // namespace gallery_testing
