#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include <optional>

class QScreen;
class QScrollArea;
class QWidget;

// Keeps a window on its screen. The window opens no larger than the screen's available
// area (the screen less the desktop's panels, and less the window's own frame once the
// desktop has framed it), and it can always be made as small as that area: where the
// area is smaller than what the window's content needs, the content scrolls inside the
// window instead of the window leaving the screen. On a screen that is large enough a
// resizable window never becomes smaller than its content's minimum.
//
//     auto* scroll = ScreenFit::scrolling(new SetupView(model));
//     window->layout()->addWidget(scroll);
//     ScreenFit::keep(window, scroll, ScreenFit::Resizing::fixed);
//
// The fit follows the window to another screen, a change of the screen's area, the
// desktop's frame round the window and a change of the content's minimum size; it lives
// as long as the window.
class ScreenFit : public QObject {
    Q_OBJECT

public:
    enum class Resizing {
        fixed, // the window keeps the size it opens at
        free,  // the user may resize it, never below the content's minimum
    };

    // `content` (if any) in a frameless scroll area that gives it all the room it has and
    // scrolls only where that room is less than `content`'s minimum size.
    static QScrollArea* scrolling(QWidget* content);

    // Fits `window`, whose content scrolls in `scroll` (the window's own child, or the
    // window itself): the window opens at `size`, or at the size its content asks for
    // where none is given, in both cases no larger than the room its screen leaves it.
    static ScreenFit* keep(QWidget* window, QScrollArea* scroll, Resizing resizing, std::optional<QSize> size = {});

    // Scrolls every scroll area that shows `widget` to `widget`'s top-left corner: a step
    // or a screen that takes another's place in a scrolling window opens at its top, not
    // where the one before it was scrolled to.
    static void showFromTop(QWidget* widget);

    // The size the window may take on its screen now, its frame not counted.
    QSize room() const;
    // Sizes the window again for content put into its scroll area: as it opens, until it
    // has been shown.
    void contentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenFit(QWidget* window, QScrollArea* scroll, Resizing resizing, std::optional<QSize> size);

    // The window whose screen counts: the window itself, or the one a dialog belongs to.
    QWidget* anchor() const;
    QScreen* screen() const;
    // Sizes the window for its content and its screen; `opening` on the way to the screen.
    void fit(bool opening);
    // `size` bounded by `room`, with room for a scroll bar where the content scrolls.
    QSize within(QSize size, QSize room) const;
    // Moves the framed window into its screen's available area where it lies outside it.
    void moveOntoScreen();
    void follow(QScreen* screen);
    void fitLater();

    QWidget* window_;
    QPointer<QScrollArea> scroll_;
    Resizing resizing_;
    std::optional<QSize> size_;
    QPointer<QScreen> screen_;
    bool shown_ = false;
    bool framed_ = false;
    bool pending_ = false;
};
