// The data-use page: the note on Google access each build shows, and where its links go.
#include <QLabel>

#include "DataUseView.h"
#include "LinkButton.h"
#include "ScreenFixture.h"
#include "TamselBrand.h"

using namespace screen_testing;

namespace {

// The page's texts and links, top to bottom.
std::vector<QString> texts(const DataUseView& page)
{
    std::vector<QString> out;
    // Only direct children of the page's widget are read, in the order findChildren returns them,
    // which the tests take as top to bottom. Labels give their text and link buttons their plain
    // text in brackets, so links stand apart from plain text.
    for (QWidget* child : page.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* label = qobject_cast<QLabel*>(child))
            out.push_back(label->text());
        else if (auto* link = qobject_cast<LinkButton*>(child))
            out.push_back(QStringLiteral("[") + link->plainText() + QStringLiteral("]"));
    }
    return out;
}

} // namespace

class DataUse : public ScreenFixture { };

TEST_F(DataUse, TheNoteOnGoogleAccessComesBetweenTheConnectionAndDisconnecting)
{
    const QString direct
        = QStringLiteral("The app connects directly to Google. It has no calendar server, advertising or "
                         "analytics, and sends no calendar information to its maintainer or AI services. "
                         "It does not use an OpenAI API key.");
    const struct {
        GoogleAccessNote note;
        std::vector<QString> between;
    } cases[] = {
        {GoogleAccessNote::earlyAccess,
         {QStringLiteral("Early access"),
          QStringLiteral("Google sign-in currently requires an invitation for your Google email. Google requires test "
                         "users to reconnect after seven days. Your organization may also require administrator "
                         "approval."),
          QStringLiteral("[Request an invitation]")}},
        {GoogleAccessNote::verificationPending,
         {QStringLiteral(
             "Google sign-in is open to Google accounts. Google verification is pending, so Google may show "
             "an unverified-app warning. Your organization may require administrator approval.")}},
        {GoogleAccessNote::none, {}},
    };
    for (const auto& c : cases) {
        // Each case builds a page for one access note. The texts between the fixed paragraph and
        // the "Disconnecting" heading must be exactly that note's, so `none` leaves nothing
        // between them.
        const DataUseView page(screenServices(c.note));
        const auto shown = texts(page);
        const auto from = std::find(shown.begin(), shown.end(), direct);
        const auto to = std::find(shown.begin(), shown.end(), QStringLiteral("Disconnecting"));
        // Both texts must be found, or the range built below would run from or to end().
        ASSERT_TRUE(from != shown.end() && to != shown.end());
        // from + 1 leaves out the paragraph itself, and the range stops before the heading.
        EXPECT_EQ(std::vector<QString>(from + 1, to), c.between);
    }
}

TEST_F(DataUse, LinksOpenThePrivacyHelpAccountAndSupportPages)
{
    DataUseView page(screenServices(GoogleAccessNote::earlyAccess));
    page.show();
    EXPECT_EQ(page.size(), QSize(600, 680));
    // Every link button is clicked in the order findChildren finds them, which fixes the order the
    // URLs must arrive in below.
    for (LinkButton* link : page.widget()->findChildren<LinkButton*>())
        click(link);
    EXPECT_EQ(links,
              (std::vector<QUrl>{TamselBrand::support(), DataUseView::googleAccountConnections,
                                 QUrl(TamselBrand::website().toString() + QStringLiteral("privacy/")),
                                 QUrl(TamselBrand::website().toString() + QStringLiteral("help/"))}));
    // Long texts wrap within the page: it never scrolls sideways.
    QCoreApplication::processEvents();
    // Content that is no wider than its viewport needs no sideways scrolling.
    EXPECT_LE(page.widget()->width(), page.viewport()->width());
}
