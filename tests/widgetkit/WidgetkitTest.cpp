#include <gtest/gtest.h>

#include <QUrl>

#include "UrlPolicy.h"
#include "WidgetFamilies.h"
#include "WidgetRenderer.h"
#include "WidgetTimeline.h"

using viewkit::WidgetFamily;

namespace {

const Moment t0 = Moment::sinceReference(800000000);

WidgetTimeline timelineAt(std::vector<double> offsets, TimelineReloadPolicy policy)
{
    WidgetTimeline timeline{{}, policy};
    for (const double offset : offsets)
        timeline.entries.push_back(WidgetEntry{t0 + offset, viewkit::View(), {}});
    return timeline;
}

TEST(WidgetTimeline, ShowsTheLatestEntryNotAfterNow)
{
    const auto timeline = timelineAt({0, 900, 1800}, TimelineReloadPolicy::after(t0 + 3600));
    struct Case {
        double at;
        std::size_t shown;
        std::optional<double> next;
    } cases[] = {
        {-10, 0, 0}, // before the first entry the first one shows
        {0, 0, 900},
        {899.5, 0, 900},
        {900, 1, 1800},
        {5000, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeline.entryIndex(t0 + c.at), c.shown) << c.at;
        EXPECT_EQ(timeline.nextChange(t0 + c.at), c.next ? std::optional(t0 + *c.next) : std::nullopt) << c.at;
    }
    EXPECT_EQ(timelineAt({}, TimelineReloadPolicy::atEnd()).entryIndex(t0), std::nullopt);
}

TEST(WidgetTimeline, ReloadDateOfEachPolicy)
{
    const auto entries = std::vector<double>{0, 900};
    EXPECT_EQ(timelineAt(entries, TimelineReloadPolicy::after(t0 + 60)).reloadDate(t0), t0 + 60);
    EXPECT_EQ(timelineAt(entries, TimelineReloadPolicy::atEnd()).reloadDate(t0), t0 + 900);
    EXPECT_EQ(timelineAt({}, TimelineReloadPolicy::atEnd()).reloadDate(t0), t0);
    EXPECT_EQ(timelineAt(entries, TimelineReloadPolicy::never()).reloadDate(t0), std::nullopt);
}

TEST(UrlPolicy, OnlyWebPagesAndTheAppsOwnLinksOpen)
{
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"velotide://refresh", true},
        {"velotide://open", true},
        {"https://calendar.google.com/calendar/r/day/2026/3/10", true},
        {"HTTP://example.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"ftp://example.com/", false},
        {"https:///no-host", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlPolicy::mayOpen(QUrl(QString::fromUtf8(c.url))), c.opens) << c.url;
}

TEST(WidgetFamilies, SizesAndNames)
{
    struct Case {
        WidgetFamily family;
        viewkit::Size size;
        const char* name;
        const char* shortName;
    } cases[] = {
        {WidgetFamily::systemSmall, {164, 164}, "systemSmall", "small"},
        {WidgetFamily::systemMedium, {344, 164}, "systemMedium", "medium"},
        {WidgetFamily::systemLarge, {344, 344}, "systemLarge", "large"},
        {WidgetFamily::systemExtraLarge, {704, 344}, "systemExtraLarge", "extraLarge"},
        {WidgetFamily::systemExtraLargePortrait, {344, 704}, "systemExtraLargePortrait", "extraLargePortrait"},
    };
    ASSERT_EQ(WidgetFamilies::all().size(), std::size(cases));
    for (const auto& c : cases) {
        EXPECT_EQ(WidgetFamilies::size(c.family), c.size) << c.name;
        EXPECT_EQ(WidgetFamilies::name(c.family), c.name);
        EXPECT_EQ(WidgetFamilies::named(c.name), c.family);
        EXPECT_EQ(WidgetFamilies::named(c.shortName), c.family);
    }
    EXPECT_EQ(WidgetFamilies::named("huge"), std::nullopt);
    EXPECT_EQ(WidgetFamilies::contentInset, 16);
}

TEST(WidgetRenderer, VibrantWidgetsSitOnTheDesktopsDarkBackdrop)
{
    viewkit::Scene scene;
    scene.containerBackground = viewkit::Color::rgb(0.985, 0.987, 0.995);
    const auto light = WidgetAppearance{viewkit::ColorScheme::light, viewkit::WidgetRenderingMode::fullColor};
    const auto accented = WidgetAppearance{viewkit::ColorScheme::light, viewkit::WidgetRenderingMode::accented};
    const auto vibrant = WidgetAppearance{viewkit::ColorScheme::light, viewkit::WidgetRenderingMode::vibrant};
    EXPECT_EQ(WidgetRenderer::background(scene, light), *scene.containerBackground);
    EXPECT_EQ(WidgetRenderer::background(scene, accented), *scene.containerBackground);
    const auto backdrop = WidgetRenderer::background(scene, vibrant);
    EXPECT_LT(backdrop.red + backdrop.green + backdrop.blue, 0.6) << "light content needs a dark backdrop";
    scene.containerBackground.reset();
    EXPECT_EQ(WidgetRenderer::background(scene, light), WidgetRenderer::defaultBackground(viewkit::ColorScheme::light));
}

} // namespace
