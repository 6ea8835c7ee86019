// Windows kept on their screen: a window opens no larger than its screen's room and can be
// made as small as it, and where the screen is smaller than the content the content
// scrolls inside the window. The test platform has a large screen (1920 × 1200, the
// first), a laptop's (1280 × 800) and a 1920 × 1080 screen at twice the scale (960 × 540
// points).
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ScreenFit.h"
#include "Sheet.h"

namespace {

// Content that needs at least `least` and asks for `wanted`, as the gallery does.
class Content : public QWidget {
public:
    Content(QSize least, QSize wanted) : least_(least), wanted_(wanted) {}
    QSize minimumSizeHint() const override { return least_; }
    QSize sizeHint() const override { return wanted_; }
    void need(QSize least)
    {
        least_ = least;
        updateGeometry();
    }

private:
    QSize least_;
    QSize wanted_;
};

QScreen* screenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    ADD_FAILURE() << "no screen " << name;
    return QGuiApplication::primaryScreen();
}

// A window of `content` in a scroll area below a bar 30 points high (a menu bar, a
// sheet's top bar), made on `screen` and fitted.
struct FittedWindow {
    FittedWindow(QScreen* screen, Content* shown, ScreenFit::Resizing resizing, std::optional<QSize> size)
        : content(shown)
    {
        window.setScreen(screen);
        window.move(screen->geometry().topLeft());
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* bar = new QLabel(QStringLiteral("bar"), &window);
        bar->setFixedHeight(30);
        column->addWidget(bar);
        scroll = ScreenFit::scrolling(content);
        column->addWidget(scroll);
        fit = ScreenFit::keep(&window, scroll, resizing, size);
    }

    void show()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50); // the desktop's frame, and the fit that follows it
    }

    int scrollBar() const { return scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll); }

    // Whether the window and its frame lie inside the screen's available area.
    bool onScreen() const { return window.screen()->availableGeometry().contains(window.frameGeometry()); }

    QWidget window;
    Content* content;
    QScrollArea* scroll = nullptr;
    ScreenFit* fit = nullptr;
};

const QSize galleryLeast{1130, 780};
const QSize galleryWanted{1200, 800};
const QSize mainWindowSize{1300, 850};

} // namespace

TEST(ScreenFit, TheTestScreens)
{
    EXPECT_EQ(QGuiApplication::primaryScreen()->name(), QStringLiteral("1-large"));
    EXPECT_EQ(screenNamed("1-large")->availableGeometry().size(), QSize(1920, 1200));
    EXPECT_EQ(screenNamed("2-laptop")->availableGeometry().size(), QSize(1280, 800));
    EXPECT_EQ(screenNamed("3-doubled")->availableGeometry().size(), QSize(960, 540));
    EXPECT_EQ(screenNamed("3-doubled")->devicePixelRatio(), 2);
}

TEST(ScreenFit, AResizableWindowOpensWithinItsScreenAndScrollsWhatDoesNotFit)
{
    // The least size of each window: the content's and the bar's, on a screen with the
    // room; on a screen without it as much as the room allows, and room for the scroll bar
    // across the way the content scrolls.
    const struct {
        const char* screen;
        bool scrolls;
        std::function<QSize(QSize room, int bar)> least;
    } cases[] = {
        {"1-large", false, [](QSize, int) { return galleryLeast + QSize(0, 30); }},
        {"2-laptop", true, [](QSize room, int bar) { return QSize(galleryLeast.width() + bar, room.height()); }},
        {"3-doubled", true, [](QSize room, int) { return room; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        QScreen* screen = screenNamed(c.screen);
        FittedWindow w(screen, new Content(galleryLeast, galleryWanted), ScreenFit::Resizing::free, mainWindowSize);
        w.show();
        const QSize room = w.fit->room();
        EXPECT_EQ(room, screen->availableGeometry().size() - (w.window.frameGeometry().size() - w.window.size()));
        EXPECT_TRUE(w.onScreen()) << "frame " << w.window.frameGeometry().width() << "×"
                                  << w.window.frameGeometry().height();
        EXPECT_EQ(w.window.size(), mainWindowSize.boundedTo(room));
        EXPECT_EQ(w.window.minimumSize(), c.least(room, w.scrollBar()));
        // The content keeps its minimum and scrolls.
        EXPECT_GE(w.content->width(), galleryLeast.width());
        EXPECT_GE(w.content->height(), galleryLeast.height());
        EXPECT_EQ(w.scroll->verticalScrollBar()->maximum() > 0, c.scrolls);
        if (c.scrolls) {
            w.scroll->verticalScrollBar()->setValue(w.scroll->verticalScrollBar()->maximum());
            const QPoint bottom = w.content->mapTo(&w.window, QPoint(0, w.content->height() - 1));
            EXPECT_LT(bottom.y(), w.window.height()) << "the content's bottom can be scrolled to";
        }
    }
}

TEST(ScreenFit, AWindowSizedByItsContentIsAsLargeAsTheScreenAllows)
{
    const struct {
        const char* screen;
        std::function<QSize(QSize room, int bar)> size;
    } cases[] = {
        {"1-large", [](QSize, int) { return QSize(760, 690); }},
        {"2-laptop", [](QSize, int) { return QSize(760, 690); }},
        // The content scrolls up and down, beside its scroll bar.
        {"3-doubled", [](QSize room, int bar) { return QSize(760 + bar, room.height()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        FittedWindow w(screenNamed(c.screen), new Content({600, 620}, {760, 660}), ScreenFit::Resizing::fixed, {});
        w.show();
        const QSize size = c.size(w.fit->room(), w.scrollBar());
        EXPECT_EQ(w.window.minimumSize(), size);
        EXPECT_EQ(w.window.maximumSize(), size);
        EXPECT_TRUE(w.onScreen());
        EXPECT_EQ(w.scroll->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";
    }
}

TEST(ScreenFit, TheWindowFollowsItsScreen)
{
    FittedWindow w(screenNamed("1-large"), new Content(galleryLeast, galleryWanted), ScreenFit::Resizing::free,
                   mainWindowSize);
    w.show();
    EXPECT_EQ(w.window.size(), mainWindowSize);

    QScreen* small = screenNamed("3-doubled");
    w.window.windowHandle()->setScreen(small);
    w.window.move(small->geometry().topLeft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.size() == w.fit->room(); }, 2000))
        << w.window.width() << "×" << w.window.height();
    EXPECT_EQ(w.window.minimumSize(), w.fit->room());
    EXPECT_TRUE(w.onScreen());

    // Back on a large screen the content's minimum holds again; the size stays the user's.
    QScreen* large = screenNamed("1-large");
    w.window.windowHandle()->setScreen(large);
    w.window.move(large->geometry().topLeft());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.minimumSize() == galleryLeast + QSize(0, 30); }, 2000));
}

TEST(ScreenFit, AContentThatNeedsMoreRaisesTheWindowsMinimum)
{
    FittedWindow w(screenNamed("1-large"), new Content({860, 690}, {900, 700}), ScreenFit::Resizing::free,
                   mainWindowSize);
    w.show();
    EXPECT_EQ(w.window.minimumSize(), QSize(860, 720));
    w.content->need(galleryLeast); // onboarding done: the gallery
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.minimumSize() == galleryLeast + QSize(0, 30); }, 2000));
}

TEST(ScreenFit, ASheetOpensAtItsContentsSizeAndScrollsItBelowDoneOnASmallScreen)
{
    // On a large screen the sheet is as large as its content asks; on the doubled screen
    // (960 × 540 points) it stays on the screen and its content scrolls below Done.
    for (const char* name : {"1-large", "3-doubled"}) {
        SCOPED_TRACE(name);
        QScreen* screen = screenNamed(name);
        const bool small = screen->availableGeometry().height() < 700;
        QWidget parent;
        parent.setScreen(screen);
        parent.move(screen->geometry().topLeft());
        parent.resize(900, 500);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        auto* sheet = new Sheet(&parent);
        auto* content = new Content({700, 640}, {760, 660});
        sheet->setContent(content);
        sheet->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        QTest::qWait(50);
        EXPECT_TRUE(screen->availableGeometry().contains(sheet->frameGeometry()));
        EXPECT_TRUE(sheet->doneButton()->isVisible());
        EXPECT_EQ(sheet->scrollArea()->widget(), content);
        EXPECT_GE(content->height(), 640);
        if (small) {
            EXPECT_LE(sheet->height(), 540);
            EXPECT_GT(sheet->scrollArea()->verticalScrollBar()->maximum(), 0);
        } else {
            EXPECT_EQ(content->size(), QSize(760, 660));
            EXPECT_EQ(sheet->scrollArea()->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(sheet->scrollArea()->horizontalScrollBar()->maximum(), 0);
        }
        sheet->reject();
    }
}
