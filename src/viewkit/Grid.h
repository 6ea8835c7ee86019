#pragma once

#include "View.h"

#include <vector>

namespace viewkit {

// A flexible column of a grid: it takes an equal share of the width left after the
// spacings, kept within [minimum, maximum]; `spacing` separates it from the next column.
struct GridItem {
    double minimum = 10;
    double maximum = infinity;
    double spacing = 8;

    static GridItem flexible(double minimum = 10, double maximum = infinity, double spacing = 8)
    {
        return {minimum, maximum, spacing};
    }
};

struct LazyVGridOptions {
    std::vector<GridItem> columns = {};
    // Where a cell sits across its column.
    HorizontalAlignment alignment = HorizontalAlignment::center;
    // Between rows.
    double spacing = 8;
};

// A grid of rows filled left to right, top to bottom. Each cell is offered its column's
// width and its ideal height, rows are as high as their highest cell (cells centred
// vertically in them), and the grid is as wide as its columns.
View LazyVGrid(const LazyVGridOptions& options, std::vector<View> cells);

} // namespace viewkit
