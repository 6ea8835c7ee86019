// Drawn content with links from the keyboard: the agenda card's event rows and refresh
// arrow take the focus with Tab, open with Return or Space, and are named for screen
// readers while the keyboard is on them.
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "AgendaCard.h"
#include "AgendaLinks.h"
#include "Text.h"
#include "TestSupport.h"
#include "ViewWidget.h"
#include "WebCalendar.h"

namespace {

// The stand-up's own page. The review row has none, so Return on it opens the web calendar's day
// view instead, as ReturnOrSpaceOpensTheFocusedLink expects for its second link.
const std::string standupPage = "https://calendar.example.com/event?eid=standup";

// A moment on the one test day at `hour` o'clock in Berlin, so the agenda's times and the card's
// clock share one day and one zone.
Moment berlin(int hour)
{
    return testing_support::local("Europe/Berlin", 2026, 3, 4, hour);
}

// A connected agenda from Google at 10:00 with a stand-up at 11:00 (a page of its own)
// and a review at 14:00 (none: the web calendar's day).
AgendaSnapshot agenda()
{
    AgendaSnapshot s;
    s.fetchedAt = berlin(9);
    s.timeZoneID = "Europe/Berlin";
    s.connected = true;
    s.source = "google";
    s.events = {AgendaEvent{"standup", "Stand-up", berlin(11), berlin(12), false, standupPage, {}, {}, {}, {}, {}, {}},
                AgendaEvent{"review", "Review", berlin(14), berlin(15), false, {}, {}, {}, {}, {}, {}, {}}};
    return s;
}

// The agenda card between two text fields, in a window of its own; the links it opens
// are gathered.
class DrawnLinks : public testing::Test {
protected:
    void SetUp() override
    {
        auto* column = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        card = new ViewWidget(&window);
        after = new QLineEdit(&window);
        column->addWidget(before);
        column->addWidget(card);
        column->addWidget(after);
        // The card is drawn at 278 by 305 with 20 of padding, and its clock stands at 10:00, so
        // both events are still ahead that day.
        card->setView(viewkit::View(AgendaCard{agenda(), berlin(10), 4, false, false, 2}).padding(20), {278, 305});
        // Every link the card opens, by key or by click, lands in `opened` as text instead of
        // going to a browser.
        card->openLinksWith([this](const QUrl& url) { opened.push_back(url.toString().toStdString()); });
        window.show();
        // Keyboard focus only moves within an active window; without this wait the Tab presses
        // below could reach no widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Each test starts on the field before the card, so the first Tab enters the card at its
        // first link.
        before->setFocus(Qt::OtherFocusReason);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Sends the key to whichever widget holds the focus now, as a keyboard would, rather than
        // to a fixed widget.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QWidget window;
    QLineEdit* before = nullptr;
    ViewWidget* card = nullptr;
    QLineEdit* after = nullptr;
    std::vector<std::string> opened;
};

} // namespace

TEST_F(DrawnLinks, TabGoesFromLinkToLinkThenOn)
{
    // The review row counts as a link even though it has no page of its own.
    ASSERT_EQ(card->keyboardLinks().size(), 3u) << "two rows and the refresh arrow";
    EXPECT_EQ(card->focusPolicy(), Qt::TabFocus);
    const struct {
        std::size_t link;
        const char* named;
    } stops[] = {
        {0, "Link: 11:00 \u2013 12:00 Stand-up"},
        {1, "Link: 14:00 \u2013 15:00 Review"},
        {2, "Link: Refresh calendar"},
    };
    // Each Tab moves to the next link inside the same widget: the card keeps the focus while its
    // focused link and its accessible description change.
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.named);
        press(Qt::Key_Tab);
        ASSERT_TRUE(card->hasFocus());
        EXPECT_EQ(card->focusedLink(), stop.link);
        EXPECT_TRUE(card->accessibleDescription().startsWith(QString::fromUtf8(stop.named)))
            << card->accessibleDescription().toStdString();
    }
    press(Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus()) << "out of the drawing after its last link";
    EXPECT_FALSE(card->accessibleDescription().startsWith(QStringLiteral("Link:")));

    // Backtab from the next field re-enters the card at its last link and then walks back; after
    // link 1, two more presses go to link 0 and then out to the field before the card.
    press(Qt::Key_Backtab);
    EXPECT_EQ(card->focusedLink(), 2u) << "back in at the last link";
    press(Qt::Key_Backtab);
    EXPECT_EQ(card->focusedLink(), 1u);
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());
    EXPECT_TRUE(opened.empty());
}

TEST_F(DrawnLinks, ReturnOrSpaceOpensTheFocusedLink)
{
    const struct {
        int tabs;
        Qt::Key key;
        std::string url;
    } cases[] = {
        {1, Qt::Key_Return, standupPage},
        {1, Qt::Key_Space, standupPage},
        {2, Qt::Key_Enter, WebCalendar::dayViewURL()},
        {3, Qt::Key_Space, AgendaLinks::refresh()},
        {3, Qt::Key_Return, AgendaLinks::refresh()},
    };
    // Each case starts again from the first field; `tabs` presses reach link tabs − 1, so 2 lands
    // on the review row and 3 on the refresh arrow, and Enter on the keypad acts as Return.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        before->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < c.tabs; ++i)
            press(Qt::Key_Tab);
        press(c.key);
        EXPECT_EQ(opened, std::vector<std::string>{c.url});
    }
}

TEST_F(DrawnLinks, TheFocusedLinkIsOutlined)
{
    // Whole grabs of the card are compared: the focus outline is the only thing that changes
    // between them.
    const QImage unfocused = card->grab().toImage();
    press(Qt::Key_Tab);
    const QImage focused = card->grab().toImage();
    EXPECT_NE(focused, unfocused);
    press(Qt::Key_Tab);
    EXPECT_NE(card->grab().toImage(), focused) << "the outline moves with the keyboard";
}

TEST_F(DrawnLinks, AClickOpensThroughTheSameOpener)
{
    // Clicks the middle of the refresh arrow's frame, taken from the card's own link list and
    // given in the card's coordinates.
    const viewkit::Rect refresh = card->keyboardLinks().back().frame;
    QTest::mouseClick(card, Qt::LeftButton, {},
                      QPoint(static_cast<int>(refresh.x + refresh.width / 2), static_cast<int>(refresh.y + refresh.height / 2)));
    EXPECT_EQ(opened, std::vector<std::string>{AgendaLinks::refresh()});
}

TEST_F(DrawnLinks, ADrawingWithoutLinksIsNoStop)
{
    // Replacing the view rebuilds the link list; with no links the card is skipped by Tab
    // altogether.
    card->setView(viewkit::Text("Nothing to open"), {200, 40});
    EXPECT_TRUE(card->keyboardLinks().empty());
    press(Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
}

TEST(DrawnLinksInAScrollView, TheFocusedLinkIsScrolledIntoView)
{
    QScrollArea scroll;
    auto* card = new ViewWidget;
    card->setView(viewkit::View(AgendaCard{agenda(), berlin(10), 4, false, false, 2}).padding(20), {278, 305});
    scroll.setWidget(card);
    // The 120-high viewport is shorter than the 305-high card, so the refresh arrow at the card's
    // bottom starts out of view.
    scroll.resize(320, 120);
    scroll.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&scroll));
    card->clearFocus(); // the window gave it the focus when it opened
    card->setFocus(Qt::BacktabFocusReason); // in at the last link: the refresh arrow at the bottom
    EXPECT_EQ(card->focusedLink(), 2u);
    // The scroll area has moved down to bring the focused link into view.
    EXPECT_GT(scroll.verticalScrollBar()->value(), 0);
    // The part of the card on show, in the card's coordinates, taking the horizontal offset as
    // zero: from the vertical scroll offset down by one viewport.
    const QRect shown(QPoint(0, scroll.verticalScrollBar()->value()), scroll.viewport()->size());
    const viewkit::Rect arrow = card->keyboardLinks().back().frame;
    EXPECT_TRUE(shown.contains(QPoint(static_cast<int>(arrow.x + arrow.width / 2), static_cast<int>(arrow.y + arrow.height / 2))));
}
