#include "RefreshWidgetLink.h"

#include "AgendaLinks.h"
#include "Image.h"
#include "Link.h"
#include "Shape.h"

using namespace viewkit;

View RefreshWidgetLink::body() const
{
    const View label = Image("arrow.clockwise")
                           .font(Font::system(11, Font::Weight::semibold))
                           .foregroundStyle(Style::primary())
                           .frame(27, 27)
                           .background(Circle().fill(Style::primary().opacity(0.07)))
                           .overlay(Circle().strokeBorder(Style::primary().opacity(0.1), 0.5));
    return Link(AgendaLinks::refresh(), label)
        .accessibilityLabel("Refresh calendar")
        .help("Refresh Google Calendar in Velotide");
}
