#pragma once

#include <QImage>
#include <QWidget>

#include "AgendaPreviewSize.h"
#include "DesignEnums.h"
#include "Moment.h"
#include "SharedSnapshot.h"
#include "ViewWidget.h"
#include "WidgetDesign.h"

// The gallery's preview card on its stage: a design drawn as a placed widget of a preview
// size (PreviewCard), in the colour scheme its appearance chooses (the window's own for
// "system"), casting a soft shadow (black at 7 %, 18 points of blur, 8 points down).
class PreviewCardWidget : public QWidget {
    Q_OBJECT

public:
    explicit PreviewCardWidget(QWidget* parent = nullptr);

    // Draws `design` with `snapshot` at `date` in a card of `size`. Drawn again only when
    // something it shows has changed: the design's layout or options, the snapshot, the
    // date, the sample flag or the size (not the design's name).
    void showDesign(const WidgetDesign& design, const SharedSnapshot& snapshot, Moment date, bool sample,
              AgendaPreviewSize size);

    ViewWidget* card() const { return card_; }
    // The scheme the card is drawn in.
    viewkit::ColorScheme colorScheme() const { return card_->colorScheme(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shown {
        AgendaStyle style;
        WidgetOptions options;
        const AgendaSnapshot* snapshot;
        Moment date;
        bool sample;
        AgendaPreviewSize size;
        bool operator==(const Shown&) const = default;
    };

    const QImage& shadow();

    ViewWidget* card_;
    std::optional<Shown> shown_;
    QImage shadow_;
};
