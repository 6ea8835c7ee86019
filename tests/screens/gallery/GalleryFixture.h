#pragma once

#include <QApplication>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

#include "AgendaGalleryView.h"
#include "DesignList.h"
#include "GalleryPreviewPane.h"
#include "GallerySidebar.h"
#include "ModelFixture.h"
#include "WidgetDesignEditor.h"
#include "WidgetsTesting.h"

namespace gallery_testing {

using namespace model_testing;

using screen_testing::pick;

// A real state object in a world of its own (temporary folders and settings, the test
// session's Secret Service, a fake Google server, a clock standing at Wednesday
// 4 March 2026 10:00 in Berlin), and the gallery on it, shown offscreen.
class GalleryFixture : public ModelFixture {
protected:
    void TearDown() override;

    // The model (started) and the gallery on it, shown.
    AgendaGalleryView& openGallery();
    // The gallery's clock (the model's) and the links it opens, gathered in `links`.
    ScreenServices screenServices();
    // Saves a connected agenda from Google fetched at `fetchedAt` before the model starts.
    void saveConnectedAgenda(Moment fetchedAt);
    // Waits for the save that follows the last edit: until the designs are saved, or a
    // failure other than the one shown now.
    void waitForDesignSave();

    GallerySidebar& sidebar() { return *gallery->sidebar(); }
    GalleryPreviewPane& pane() { return *gallery->previewPane(); }
    WidgetDesignEditor& editor() { return *gallery->editor(); }
    DesignList& list() { return *sidebar().designList(); }

    // Clicks the row of design `id` in the sidebar list.
    void clickRow(const std::string& id);
    // The designs as the model holds them now, and one of them by id.
    const std::vector<WidgetDesign>& designs() const { return model->widgetPreferences().designs; }
    WidgetDesign design(const std::string& id) const;
    // The texts drawn on the preview card.
    std::vector<std::string> cardTexts() const;
    // All that the preview card draws, as text.
    std::string cardDrawing() const;
    // What the preview card draws for `design`, with everything else as the gallery has it.
    std::string drawingOf(const WidgetDesign& design) const;

    std::unique_ptr<AgendaModel> model;
    std::unique_ptr<AgendaGalleryView> gallery;
    std::vector<QUrl> links;
};

} // namespace gallery_testing
