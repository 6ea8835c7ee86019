#include "TimelineBlock.h"

std::string TimelineBlock::id() const
{
    std::string joined;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i > 0)
            joined += '|';
        joined += events[i]->id;
    }
    return joined;
}
