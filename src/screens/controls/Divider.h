#pragma once

#include <QWidget>

// A hairline between two parts of a screen: one point across, in the palette's separator
// colour, vertical between columns and horizontal between rows.
class Divider : public QWidget {
public:
    explicit Divider(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
