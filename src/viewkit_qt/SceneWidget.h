#pragma once

#include "Scene.h"

#include <QWidget>

namespace viewkit {

// A widget that shows one scene at its top-left corner (sharp on high-resolution screens),
// shows the scene's tooltips under the pointer and reports clicks on its links. A new
// scene is painted only where it differs from the one shown.
class SceneWidget : public QWidget {
    Q_OBJECT

public:
    explicit SceneWidget(QWidget* parent = nullptr);

    void setScene(Scene scene);
    const Scene& scene() const { return scene_; }
    QSize sizeHint() const override;

signals:
    // A link region was clicked; the widget URL when no link region was under the pointer.
    void linkActivated(const QString& url);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    Scene scene_;
};

} // namespace viewkit
