#pragma once

#include <QWidget>

// A box on a rounded plate of the palette's quaternary fill, behind notes, status rows and
// the gallery's preview stage. Its layout is the caller's; the plate follows the palette's
// light or dark.
class RoundedPlate : public QWidget {
public:
    // Corners of `radius` points; the quaternary fill at `opacity` of its strength.
    RoundedPlate(double radius, double opacity, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
    double opacity_;
};
