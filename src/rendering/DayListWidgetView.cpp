#include "DayListWidgetView.h"

#include "Spacer.h"
#include "Stack.h"
#include "ZentileFooter.h"
#include "ZentileHeader.h"

using namespace viewkit;

// Placeholder until the layout is written: header, space, footer.
View DayListWidgetView::body(const Environment&) const
{
    return VStack({.alignment = HorizontalAlignment::leading},
                  {ZentileHeader{"Day List", ""}, Spacer(0), ZentileFooter{snapshot, date, sample}});
}
