// The brand constants and the product icon.
#include <gtest/gtest.h>

#include "AtomicFile.h"
#include "GuiApplication.h"
#include "TamselAppIcon.h"
#include "TamselBrand.h"
#include "TestSupport.h"

namespace {

// The smallest rectangle holding every pixel that is not transparent.
QRect drawnArea(const QImage& image)
{
    // A default QRect is null, and OR-ing in each 1×1 pixel rect grows it to the bounding box, so
    // a fully transparent image gives back a null rect of width 0.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

using model_testing::ensureApplication;

TEST(TamselBrand, LinksAndAccent)
{
    const QUrl& site = TamselBrand::website();
    EXPECT_TRUE(site.isValid());
    EXPECT_EQ(site.scheme(), QStringLiteral("https"));
    EXPECT_TRUE(site.path().endsWith(u'/'));
    // Resolving the relative "help/" only appends to the path because the path ends in '/';
    // without that slash the last path segment would be replaced.
    EXPECT_EQ(site.resolved(QUrl(QStringLiteral("help/"))).path(), site.path() + QStringLiteral("help/"));
    EXPECT_EQ(TamselBrand::support().scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(TamselBrand::support().toString(QUrl::FullyEncoded).endsWith(QStringLiteral("?subject=Velotide%20help")));
    EXPECT_EQ(TamselBrand::accent, viewkit::Color::rgb(0.13, 0.43, 0.85));
    // The components map to 0.13·255≈33=0x21, 0.43·255≈110=0x6e and 0.85·255≈217=0xd9, giving
    // "#216ed9".
    EXPECT_EQ(TamselBrand::accentColor().name(), QStringLiteral("#216ed9"));
}

TEST(TamselBrand, GoogleAccessSwitches)
{
    // Only the exact lowercase "production" turns testing off; a missing value, other letter case
    // or a trailing space all keep it on.
    const std::pair<std::optional<std::string_view>, bool> audiences[] = {
        {std::nullopt, true}, {"production", false}, {"Production", true}, {"production ", true}, {"testing", true}};
    for (const auto& [value, testing] : audiences)
        EXPECT_EQ(TamselBrand::googleTesting(value), testing) << value.value_or("(absent)");
    // In the same way, only the exact "verified" ends the pending state.
    const std::pair<std::optional<std::string_view>, bool> verifications[] = {
        {std::nullopt, true}, {"verified", false}, {"Verified", true}, {"1", true}, {"pending", true}};
    for (const auto& [value, pending] : verifications)
        EXPECT_EQ(TamselBrand::googleVerificationPending(value), pending) << value.value_or("(absent)");
    // The build's own settings: an early-access build by default.
    EXPECT_TRUE(TamselBrand::googleTesting());
    EXPECT_TRUE(TamselBrand::googleVerificationPending());
}

TEST(TamselAppIcon, DrawsTheIconFileToFillItsSize)
{
    ensureApplication();
    // Size 72 at scale 2 gives a 144×144 image.
    const QImage image = TamselAppIcon(72).image(2);
    ASSERT_EQ(image.size(), QSize(144, 144));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "rounded corners";
    EXPECT_EQ(image.pixelColor(72, 110).alpha(), 255);
    const QRect area = drawnArea(image);
    // The drawing reaches within 6 pixels of both sides of the 144-pixel image (143−137=6).
    EXPECT_LE(area.left(), 6);
    EXPECT_GE(area.right(), 137);
    EXPECT_FALSE(TamselAppIcon::icon().isNull());
    EXPECT_TRUE(TamselAppIcon::loads());
}

TEST(TamselAppIcon, WithoutTheFileTheAccentSymbolWithASixthFreeOnEveryEdge)
{
    ensureApplication();
    testing_support::TempDir dir;
    const auto notAnIcon = dir.path() / "broken.svg";
    AtomicFile::write(notAnIcon, "<svg");
    // Both a missing file and a truncated SVG must fall back to the drawn symbol.
    for (const QString& file : {QStringLiteral("/nonexistent/velotide.svg"), QString::fromStdString(notAnIcon.string())}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(TamselAppIcon::loads(file));
        const QImage image = TamselAppIcon(72, file).image();
        ASSERT_EQ(image.size(), QSize(72, 72));
        const QRect area = drawnArea(image);
        // A sixth of 72 is 12, so nothing may be drawn outside pixels 12..59 on either axis
        // (72−12−1=59).
        EXPECT_GE(area.left(), 12);
        EXPECT_GE(area.top(), 12);
        EXPECT_LE(area.right(), 59);
        EXPECT_LE(area.bottom(), 59);
        // More than 36 of the 48 inner pixels wide means the symbol fills the space rather than
        // sitting small in the middle.
        EXPECT_GT(area.width(), 36) << "the symbol fills the space within";
        EXPECT_GT(area.height(), 32);
        EXPECT_EQ(image.pixelColor(30, 40).rgb(), TamselBrand::accentColor().rgb()) << "the cup";
    }
}
