// The widget setup guide: the census it shows and asks for, and its buttons.
#include "LinkButton.h"
#include "ScreenColors.h"
#include "ScreenFixture.h"
#include "SymbolLabel.h"
#include "TamselBrand.h"
#include "WidgetSetupView.h"

using namespace screen_testing;

namespace {

// A WidgetInfo of the given kind in the "systemMedium" family; only the kind differs between the
// census answers below.
WidgetInfo placed(const char* kind)
{
    return WidgetInfo{QString::fromLatin1(kind), QStringLiteral("systemMedium")};
}

} // namespace

class SetupGuide : public ScreenFixture {
protected:
    // Builds a WidgetSetupView over the model, full by default or compact when asked, shows it and
    // hands ownership to the caller.
    std::unique_ptr<WidgetSetupView> show(AgendaModel& model, bool compact = false)
    {
        auto view = std::make_unique<WidgetSetupView>(model, compact, screenServices());
        view->show();
        return view;
    }

    // Has the guide ask again, with the host answering `answer`.
    void census(WidgetSetupView& view, WidgetCenterClient::Configurations answer)
    {
        // The answer is set before the click so that the census the button starts receives it;
        // exactly one new request is expected per click, and the 50 ms run lets the answer reach
        // the view before the caller reads the labels.
        widgets->answer = std::move(answer);
        const int asked = widgets->censusRequests;
        click(view.checkAgainButton());
        EXPECT_EQ(widgets->censusRequests, asked + 1);
        runFor(50);
    }
};

TEST_F(SetupGuide, TheStatusRowShowsEachStateOfTheCensus)
{
    // The host does not answer before the guide is first drawn.
    widgets->answer = WidgetCenterClient::Configurations::success({});
    // Made without waiting for its start-up (which reads the secret store), so that the
    // census has not answered yet.
    const auto m = std::make_unique<AgendaModel>(services());
    const auto view = show(*m);
    SymbolLabel* status = view->statusLabel();
    // Before any answer, the status shows the checking text with the same symbol the empty state
    // uses.
    EXPECT_EQ(status->text(), QStringLiteral("Checking your widgets…"));
    EXPECT_EQ(status->symbol(), QStringLiteral("rectangle.badge.plus"));

    const QColor green = ScreenColors::green(view->palette());
    const struct {
        std::vector<WidgetInfo> widgets;
        const char* text;
        const char* symbol;
    } states[] = {{{}, "Ready for your first widget", "rectangle.badge.plus"},
                  {{placed("Quendle")}, "1 widget on this Mac", "checkmark.circle.fill"},
                  {{placed("Quendle"), placed("Quendle")}, "2 widgets on this Mac", "checkmark.circle.fill"}};
    // Zero widgets gives the empty-state text; one and two show the count, with a singular or
    // plural noun, and the checkmark symbol.
    for (const auto& state : states) {
        census(*view, WidgetCenterClient::Configurations::success(state.widgets));
        EXPECT_EQ(status->text(), QString::fromUtf8(state.text));
        EXPECT_EQ(status->symbol(), QString::fromLatin1(state.symbol));
        // The last QLabel inside the status label is green exactly when at least one widget was
        // counted.
        EXPECT_EQ(status->findChildren<QLabel*>().back()->palette().color(QPalette::WindowText) == green,
                  !state.widgets.empty())
            << state.text;
    }
}

TEST_F(SetupGuide, TheErrorLineAndTheReplacementNoteShowOnlyWhenThereIsSomethingToSay)
{
    const auto m = model();
    const auto view = show(*m);
    EXPECT_FALSE(seen(view->errorLabel()));
    EXPECT_FALSE(seen(view->legacyNote()));

    // A census that lists the second kind beside the first brings up the replacement note, while
    // the count still covers both widgets.
    census(*view, WidgetCenterClient::Configurations::success({placed("Quendle"), placed("VelotideAgenda")}));
    EXPECT_EQ(view->statusLabel()->text(), QStringLiteral("2 widgets on this Mac"));
    EXPECT_TRUE(seen(view->legacyNote()));
    EXPECT_FALSE(seen(view->errorLabel()));

    // A failed census keeps the last count and says so under it.
    census(*view,
           WidgetCenterClient::Configurations::failure(QStringLiteral("The Velotide widget host is not running.")));
    // The count keeps its last successful value, "2 widgets", while the error line appears beneath
    // it.
    EXPECT_EQ(view->statusLabel()->text(), QStringLiteral("2 widgets on this Mac"));
    ASSERT_TRUE(seen(view->errorLabel()));
    EXPECT_EQ(view->errorLabel()->text(), QStringLiteral("macOS could not check your widgets. Try Check again."));

    // The next success hides the error again, and with only the first kind listed the note goes
    // too.
    census(*view, WidgetCenterClient::Configurations::success({placed("Quendle")}));
    EXPECT_FALSE(seen(view->errorLabel()));
    EXPECT_FALSE(seen(view->legacyNote()));
}

TEST_F(SetupGuide, InFullItAsksForACensusWhenShownAndItsButtonsReachTheWidgetHost)
{
    const auto m = model();
    const int asked = widgets->censusRequests;
    const auto view = show(*m);
    // Showing the full guide by itself triggers one census.
    EXPECT_EQ(widgets->censusRequests, asked + 1) << "shown, the guide asks again";
    ASSERT_TRUE(view->troubleshooting());
    EXPECT_TRUE(seen(view->troubleshooting()));

    const int reloads = widgets->reloads;
    // Reload reaches the host once and is followed by a fresh census, hence asked + 2.
    click(view->reloadButton());
    EXPECT_EQ(widgets->reloads, reloads + 1);
    EXPECT_EQ(widgets->censusRequests, asked + 2);

    EXPECT_EQ(view->gallerySettingsButton()->accessibleName(), QStringLiteral("Desktop & Dock settings"));
    click(view->gallerySettingsButton());
    EXPECT_EQ(widgets->galleryRequests, 1);

    click(view->guideLink());
    // The guide link is "help/" resolved against the website URL.
    EXPECT_EQ(links, (std::vector<QUrl>{TamselBrand::website().resolved(QUrl(QStringLiteral("help/")))}));
}

TEST_F(SetupGuide, CompactItLeavesOutTheTroubleshooting)
{
    const auto m = model();
    const auto view = show(*m, true);
    // The compact guide builds no troubleshooting part at all, yet keeps the status and Check
    // again.
    EXPECT_EQ(view->troubleshooting(), nullptr);
    EXPECT_TRUE(seen(view->statusLabel()));
    EXPECT_TRUE(seen(view->checkAgainButton()));
}

TEST_F(SetupGuide, AReloadReachesTheHostEvenForAPreviewModel)
{
    const auto m = makeModel(true);
    const auto view = show(*m);
    const int asked = widgets->censusRequests;
    // With the preview model from makeModel(true), a reload still reaches the host but starts no
    // census, so the status keeps its checking text.
    click(view->reloadButton());
    EXPECT_EQ(widgets->reloads, 1);
    EXPECT_EQ(widgets->censusRequests, asked) << "a preview model counts no widgets";
    EXPECT_EQ(view->statusLabel()->text(), QStringLiteral("Checking your widgets…"));
}
