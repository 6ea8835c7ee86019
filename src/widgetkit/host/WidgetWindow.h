#pragma once

#include <QPoint>
#include <QWidget>

#include "Scene.h"
#include "SceneWidget.h"

// The desktop window of one placed widget: frameless, below other windows, on every
// workspace and not in the task bar. It shows a scene on the widget's container
// background, can be dragged to a new place, and reports clicks and its context menu.
class WidgetWindow : public QWidget {
    Q_OBJECT

public:
    explicit WidgetWindow(QWidget* parent = nullptr);

    void showScene(viewkit::Scene scene, viewkit::Color background);
    const viewkit::Scene& scene() const { return sceneWidget_->scene(); }

signals:
    // A link, or the widget's own URL, was clicked (not dragged).
    void linkActivated(const QString& url);
    // The user dropped the window at a new place.
    void moved(QPoint position);
    void menuRequested(QPoint globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    viewkit::SceneWidget* sceneWidget_;
    QPoint pressOffset_;
    bool pressed_ = false;
    bool dragging_ = false;
};
