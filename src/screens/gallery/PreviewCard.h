#pragma once

#include "DesignEnums.h"
#include "Geometry.h"
#include "Moment.h"
#include "SharedSnapshot.h"
#include "View.h"
#include "WidgetOptions.h"

// A design as a placed widget draws it: the widget's own content view, inset 16 points,
// on the widget's background of the colour scheme it is drawn in, in a card of a widget
// size with corners of 24 points and a faint grey inner border. (The card's shadow is
// the hosting widget's, outside the card.)
struct PreviewCard {
    AgendaStyle style = AgendaStyle::upNext;
    SharedSnapshot snapshot;
    Moment date;
    bool sample = false;
    WidgetOptions options;
    viewkit::Size size;

    static constexpr double cornerRadius = 24;
    static constexpr double contentInset = 16;

    viewkit::View body(const viewkit::Environment& environment) const;
};
