#include "ZentileHeader.h"

#include "RefreshWidgetLink.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"
#include "TextLayout.h"

using namespace viewkit;

View ZentileHeader::body() const
{
    const View titles = VStack({.alignment = HorizontalAlignment::leading, .spacing = 2},
                               {
                                   Text(uppercased(title))
                                       .font(Font::system(10, Font::Weight::bold, Font::Design::rounded))
                                       .tracking(1.3)
                                       .lineLimit(1),
                                   Text(subtitle)
                                       .font(Font::system(10, Font::Weight::medium))
                                       .foregroundStyle(Style::secondary())
                                       .lineLimit(1),
                               });
    return HStack({.alignment = VerticalAlignment::center, .spacing = 7}, {titles, Spacer(2), RefreshWidgetLink()})
        .frame(FixedFrame{.height = 29});
}
