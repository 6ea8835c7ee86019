#pragma once

#include <QPixmap>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

#include "Environment.h"
#include "Geometry.h"
#include "SceneWidget.h"
#include "View.h"

// Drawn content in a Qt screen: a view-kit view laid out at a fixed size in points (one
// point is one logical pixel, so a widget preview has the placed widget's own size),
// painted with the view kit's Qt painter. Its links report through linkActivated (or go
// to the opener given to openLinksWith), its tooltips show under the pointer.
//
//     auto* card = new ViewWidget(parent);
//     card->setView(AgendaCard{...}, {278, 305});
//     card->openLinksWith(services.openLink);
//
// A drawing with links takes the focus from the keyboard, as a link of the screens does:
// Tab enters it on its first link (Shift+Tab on its last) and goes from link to link
// before it leaves the drawing; Return or Space opens the link the keyboard is on, which
// is outlined in the focus colour, before any shortcut of the window takes the key (a
// flow's "Continue", a dialog's default button). Its accessible description lists the
// labelled elements of the drawing, after the name of the link the keyboard is on.
//
// The view is drawn in the colour scheme set with setColorScheme, or, while none is set,
// in the scheme of the widget's palette, and drawn again when the palette changes. The
// view is laid out once when it is set (and when the scheme changes), not on every paint.
class ViewWidget : public viewkit::SceneWidget {
    Q_OBJECT

public:
    explicit ViewWidget(QWidget* parent = nullptr);

    // Shows `view` laid out in `size`; the widget takes exactly that size.
    void setView(viewkit::View view, viewkit::Size size);
    // Draws in `scheme`, or (nothing) in the scheme of the widget's palette.
    void setColorScheme(std::optional<viewkit::ColorScheme> scheme);
    // Hands every link the drawing opens (by click or key) to `open`.
    void openLinksWith(std::function<void(const QUrl& url)> open);

    const viewkit::View& view() const { return view_; }
    viewkit::Size viewSize() const { return size_; }
    // The scheme the view is drawn in now.
    viewkit::ColorScheme colorScheme() const;

    // The links the keyboard goes through, in the drawing's order (those with an area on
    // the widget), and the one it is on: an index into them, none without the focus.
    const std::vector<viewkit::LinkRegion>& keyboardLinks() const { return links_; }
    std::optional<std::size_t> focusedLink() const;
    // What a link says: the labels of the labelled elements inside it, or else the texts
    // drawn inside it.
    QString linkName(const viewkit::LinkRegion& link) const;

    // `view` laid out in `size` and drawn once into a pixmap, sharp at `devicePixelRatio`,
    // measured as every drawn view of the screens is, or with `measurer` where given: for
    // Qt controls that show a small drawing (a symbol, a step's mark).
    static QPixmap pixmap(const viewkit::View& view, viewkit::Size size, double devicePixelRatio,
                          const viewkit::TextMeasurer* measurer = nullptr);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void relayout();
    // Whether `event` opens the link the keyboard is on: Return, Enter or Space on one.
    bool opensFocusedLink(const QKeyEvent& event) const;
    // Puts the keyboard on link `index`: outlined, scrolled into view, named.
    void focusLink(std::size_t index);
    void describe();

    viewkit::View view_;
    viewkit::Size size_;
    std::optional<viewkit::ColorScheme> scheme_;
    std::vector<viewkit::LinkRegion> links_;
    std::size_t current_ = 0;
    QMetaObject::Connection opener_;
};
