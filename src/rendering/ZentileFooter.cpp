#include "ZentileFooter.h"

#include "DateFormat.h"
#include "Group.h"
#include "Image.h"
#include "Spacer.h"
#include "Stack.h"
#include "Text.h"

using namespace viewkit;

std::string ZentileFooter::label() const
{
    if (sample)
        return "Sample events";
    if (!snapshot->fetchedAt)
        return "Google Calendar";
    return "Updated " + DateFormat::format(*snapshot->fetchedAt, "MMM d HH:mm", snapshot->calendar());
}

bool ZentileFooter::showsAttentionMark() const
{
    if (sample)
        return false;
    return !snapshot->fetchedAt || snapshot->needsRefresh(date) || !snapshot->status.empty();
}

View ZentileFooter::body() const
{
    return HStack({.alignment = VerticalAlignment::center, .spacing = 4},
                  {
                      Text(label()),
                      Spacer(0),
                      when(showsAttentionMark(),
                           Image("exclamationmark.circle").accessibilityLabel("Calendar needs attention in Velotide")),
                  })
        .font(Font::system(8, Font::Weight::medium))
        .foregroundStyle(Style::secondary())
        .lineLimit(1);
}
