/*
 * Builds the card's view: content inset by contentInset, framed to the card size, on the scheme's
 * widget background, clipped to rounded corners and ringed by a half-point grey stroke.
 */
#include "PreviewCard.h"

#include "CalendarWidgetContent.h"
#include "ScreenColors.h"
#include "Shape.h"

using namespace viewkit;

View PreviewCard::body(const Environment& environment) const
{
    const View content = CalendarWidgetContent{style, snapshot, date, sample, options};
    return content.padding(contentInset)
        .frame(size.width, size.height)
        .background(Rectangle().fill(ScreenColors::widgetBackground(environment.colorScheme)))
        .clipShape(RoundedRectangle(cornerRadius))
        .overlay(RoundedRectangle(cornerRadius).strokeBorder(ScreenColors::systemGray.opacityScaled(0.15), 0.5));
}
