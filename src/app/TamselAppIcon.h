#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QString>

// The product icon drawn `size` × `size` points: the icon file, stretched to fill, or,
// when the file is missing or does not load, a mug in the accent colour with a sixth of
// the size free on every edge.
class TamselAppIcon {
public:
    // The icon built into the application (an SVG resource).
    static QString defaultFile();
    // The application's icon for windows and the tray, at every size.
    static QIcon icon();
    // Whether `file` is an icon that draws (an SVG file that loads). Asked without drawing
    // it: a drawn icon would sit in Qt's pixmap cache, which wakes the application half a
    // minute later to let it go.
    static bool loads(const QString& file = defaultFile());

    explicit TamselAppIcon(double size, QString file = defaultFile());

    double size() const { return size_; }

    // Draws the icon with its top left corner at `origin`.
    void paint(QPainter& painter, QPointF origin = {}) const;
    // The icon on a transparent image of size × `scale` pixels (device pixel ratio `scale`).
    QImage image(double scale = 1) const;

private:
    void paintSymbol(QPainter& painter, QPointF origin) const;

    double size_;
    QString file_;
};
