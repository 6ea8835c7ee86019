#pragma once

#include <QPixmap>

#include <optional>

#include "Environment.h"
#include "Geometry.h"
#include "SceneWidget.h"
#include "View.h"

// Drawn content in a Qt screen: a view-kit view laid out at a fixed size in points (one
// point is one logical pixel, so a widget preview has the placed widget's own size),
// painted with the view kit's Qt painter. Its links report through linkActivated, its
// tooltips show under the pointer.
//
//     auto* card = new ViewWidget(parent);
//     card->setView(AgendaCard{...}, {278, 305});
//
// The view is drawn in the colour scheme set with setColorScheme, or, while none is set,
// in the scheme of the widget's palette, and drawn again when the palette changes. The
// view is laid out once when it is set (and when the scheme changes), not on every paint.
// Its accessible description lists the labelled elements of the drawing.
class ViewWidget : public viewkit::SceneWidget {
    Q_OBJECT

public:
    explicit ViewWidget(QWidget* parent = nullptr);

    // Shows `view` laid out in `size`; the widget takes exactly that size.
    void setView(viewkit::View view, viewkit::Size size);
    // Draws in `scheme`, or (nothing) in the scheme of the widget's palette.
    void setColorScheme(std::optional<viewkit::ColorScheme> scheme);

    const viewkit::View& view() const { return view_; }
    viewkit::Size viewSize() const { return size_; }
    // The scheme the view is drawn in now.
    viewkit::ColorScheme colorScheme() const;

    // `view` laid out in `size` and drawn once into a pixmap, sharp at `devicePixelRatio`,
    // measured as every drawn view of the screens is: for Qt controls that show a small
    // drawing (a symbol, a step's mark).
    static QPixmap pixmap(const viewkit::View& view, viewkit::Size size, double devicePixelRatio);

protected:
    void changeEvent(QEvent* event) override;

private:
    void relayout();

    viewkit::View view_;
    viewkit::Size size_;
    std::optional<viewkit::ColorScheme> scheme_;
};
