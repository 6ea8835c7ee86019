#include "ScreenFit.h"

#include <algorithm>

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {

// What a widget needs at least: its minimum size where one is set, else its layout's.
QSize least(const QWidget* widget)
{
    return widget->minimumSizeHint().expandedTo(widget->minimumSize());
}

} // namespace

QScrollArea* ScreenFit::scrolling(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The content's own controls take the focus; the scroll area follows it (it scrolls a
    // control that takes the focus into view) and is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    if (content)
        scroll->setWidget(content);
    return scroll;
}

ScreenFit* ScreenFit::keep(QWidget* window, QScrollArea* scroll, Resizing resizing, std::optional<QSize> size)
{
    return new ScreenFit(window, scroll, resizing, size);
}

void ScreenFit::showFromTop(QWidget* widget)
{
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* scroll = qobject_cast<QScrollArea*>(ancestor);
        QWidget* content = scroll ? scroll->widget() : nullptr;
        if (!content || !(content == widget || content->isAncestorOf(widget)))
            continue;
        const QPoint corner = widget->mapTo(content, QPoint(0, 0));
        scroll->horizontalScrollBar()->setValue(corner.x());
        scroll->verticalScrollBar()->setValue(corner.y());
    }
}

ScreenFit::ScreenFit(QWidget* window, QScrollArea* scroll, Resizing resizing, std::optional<QSize> size)
    : QObject(window), window_(window), scroll_(scroll), resizing_(resizing), size_(size)
{
    window_->installEventFilter(this);
    // The content's minimum size changed: a layout request reaches the viewport.
    scroll_->viewport()->installEventFilter(this);
    fit(true);
}

void ScreenFit::contentChanged()
{
    fit(!shown_);
}

QWidget* ScreenFit::anchor() const
{
    // A dialog opens over its window, on that window's screen.
    return window_->parentWidget() ? window_->parentWidget()->window() : window_;
}

QScreen* ScreenFit::screen() const
{
    return anchor()->screen();
}

QSize ScreenFit::room() const
{
    QScreen* screen = this->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame is known once the desktop has framed the shown window; before, it is none.
    const QSize frame = window_->frameGeometry().size() - window_->size();
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window and the scroll area's viewport are watched. Both still send events
    // while they are being destroyed, when the scroll area may already be no more than a
    // widget: the viewport is told from the window by its address alone, and the scroll
    // area is looked into only from the event loop, where it is whole or gone.
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // Shown on its screen (perhaps another than the one it was made for); the
            // window is sized before the desktop maps it.
            if (QWindow* handle = anchor()->windowHandle()) {
                follow(screen());
                connect(handle, &QWindow::screenChanged, this, &ScreenFit::follow, Qt::UniqueConnection);
            }
            fit(!shown_);
            shown_ = true;
            moveOntoScreen();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The desktop has put its frame round the window: the frame takes room too.
            if (!framed_ && window_->isVisible() && window_->frameGeometry().size() != window_->size()) {
                framed_ = true;
                fitLater();
            }
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::LayoutRequest) {
        // The content may need another minimum size (another screen shown in it).
        fitLater();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::fit(bool opening)
{
    if (!scroll_ || !scroll_->widget())
        return;
    const QSize room = this->room();
    if (QLayout* layout = window_->layout())
        layout->activate();
    // What the window shows around the scroll area (a menu bar, a sheet's top bar).
    const QSize chrome = scroll_ == window_ ? QSize(0, 0) : window_->size() - scroll_->size();
    QWidget* content = scroll_->widget();
    const QSize needed = within(least(content) + chrome, room);
    const QSize wanted = size_ ? size_->boundedTo(room)
                               : within(content->sizeHint().expandedTo(least(content)) + chrome, room);
    if (resizing_ == Resizing::fixed) {
        window_->setFixedSize(wanted);
        return;
    }
    window_->setMinimumSize(needed);
    if (opening)
        window_->resize(wanted.expandedTo(needed));
    else if (window_->width() > room.width() || window_->height() > room.height())
        window_->resize(window_->size().boundedTo(room));
}

QSize ScreenFit::within(QSize size, QSize room) const
{
    // Where the content scrolls one way, its scroll bar takes room the other way too.
    const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    QSize fitted = size.boundedTo(room);
    if (size.height() > room.height())
        fitted.setWidth(std::min(size.width() + bar, room.width()));
    if (size.width() > room.width())
        fitted.setHeight(std::min(size.height() + bar, room.height()));
    return fitted;
}

void ScreenFit::moveOntoScreen()
{
    QScreen* screen = this->screen();
    if (!screen || !window_->isVisible())
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window_->frameGeometry();
    if (available.contains(frame))
        return;
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    window_->move(frame.topLeft());
}

void ScreenFit::follow(QScreen* screen)
{
    if (screen == screen_)
        return;
    if (screen_)
        disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (screen_)
        connect(screen_, &QScreen::availableGeometryChanged, this, &ScreenFit::fitLater);
    fitLater();
}

void ScreenFit::fitLater()
{
    // Once for all the changes of one turn of the event loop, after the layouts have
    // taken them in.
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        fit(false);
        moveOntoScreen();
    });
}
