#include "WidgetWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "DesktopWindowHints.h"

WidgetWindow::WidgetWindow(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool),
      sceneWidget_(new viewkit::SceneWidget(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt shows tooltips in the active window only; widgets are never activated by the
    // pointer resting on them (the one clicked last may hold the focus).
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sceneWidget_);
    sceneWidget_->installEventFilter(this);
    connect(sceneWidget_, &viewkit::SceneWidget::linkActivated, this, &WidgetWindow::linkActivated);
}

void WidgetWindow::showScene(viewkit::Scene scene, viewkit::Color background)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgbF(static_cast<float>(background.red),
                                                        static_cast<float>(background.green),
                                                        static_cast<float>(background.blue)));
    setPalette(palette);
    const QSize size(static_cast<int>(scene.size.width), static_cast<int>(scene.size.height));
    sceneWidget_->setScene(std::move(scene));
    setFixedSize(size);
}

void WidgetWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    DesktopWindowHints::apply(*this);
}

// Presses and releases reach the scene (and so its links) only when the pointer did not
// move the window in between; other buttons never open links.
bool WidgetWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != sceneWidget_)
        return QWidget::eventFilter(watched, event);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        pressed_ = true;
        dragging_ = false;
        pressOffset_ = mouse->globalPosition().toPoint() - pos();
    } else if (event->type() == QEvent::MouseMove && pressed_) {
        const QPoint target = mouse->globalPosition().toPoint() - pressOffset_;
        if (dragging_ || (target - pos()).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            move(target);
        }
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (mouse->button() != Qt::LeftButton)
            return true;
        pressed_ = false;
        if (dragging_) {
            dragging_ = false;
            emit moved(pos());
            return true;
        }
    }
    return false;
}

void WidgetWindow::contextMenuEvent(QContextMenuEvent* event)
{
    emit menuRequested(event->globalPos());
}
