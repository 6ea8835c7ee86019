#pragma once

#include <string>

#include "View.h"

// The header of every layout: the title upper-cased over the subtitle, and
// the refresh control at the trailing end, in a row 29 points high.
//     ZentileHeader{"Up Next", subtitle}
struct ZentileHeader {
    std::string title;
    std::string subtitle;

    viewkit::View body() const;
};
