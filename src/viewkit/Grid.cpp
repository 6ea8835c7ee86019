#include "Grid.h"

#include "ContainerNode.h"

#include <algorithm>
#include <cmath>

namespace viewkit {

namespace {

class GridElement final : public Element {
public:
    GridElement(LazyVGridOptions options, ElementList cells) : options_(std::move(options)), cells_(std::move(cells)) {}

    void render(const Rect& bounds, const ProposedSize& proposal, SceneBuilder& out) override
    {
        const Layout layout = arrange(proposal);
        double y = bounds.y;
        for (std::size_t row = 0; row < layout.rowHeights.size(); ++row) {
            double x = bounds.x;
            for (std::size_t column = 0; column < layout.columnWidths.size(); ++column) {
                const std::size_t index = row * layout.columnWidths.size() + column;
                if (index < cells_.size()) {
                    const ProposedSize offer{layout.columnWidths[column], std::nullopt};
                    const Size size = cells_[index]->sizeThatFits(offer);
                    const Rect frame{x + alignedOffset(options_.alignment, layout.columnWidths[column], size.width),
                                     y + (layout.rowHeights[row] - size.height) / 2, size.width, size.height};
                    cells_[index]->render(frame, offer, out);
                }
                x += layout.columnWidths[column] + options_.columns[column].spacing;
            }
            y += layout.rowHeights[row] + options_.spacing;
        }
    }

protected:
    Size measure(const ProposedSize& proposal) override
    {
        const Layout layout = arrange(proposal);
        if (layout.columnWidths.empty()) {
            return {};
        }
        double width = 0;
        for (std::size_t column = 0; column < layout.columnWidths.size(); ++column) {
            width += layout.columnWidths[column] + (column + 1 < layout.columnWidths.size() ? options_.columns[column].spacing : 0);
        }
        double height = options_.spacing * static_cast<double>(std::max<std::size_t>(layout.rowHeights.size(), 1) - 1);
        for (const double rowHeight : layout.rowHeights) {
            height += rowHeight;
        }
        return {width, height};
    }

private:
    struct Layout {
        std::vector<double> columnWidths;
        std::vector<double> rowHeights;
    };

    Layout arrange(const ProposedSize& proposal)
    {
        const std::size_t columns = options_.columns.size();
        Layout layout;
        if (columns == 0) {
            return layout;
        }
        layout.columnWidths = columnWidths(proposal.width);
        const std::size_t rows = (cells_.size() + columns - 1) / columns;
        for (std::size_t row = 0; row < rows; ++row) {
            double height = 0;
            for (std::size_t column = 0; column < columns && row * columns + column < cells_.size(); ++column) {
                height = std::max(height, cells_[row * columns + column]->sizeThatFits({layout.columnWidths[column], std::nullopt}).height);
            }
            layout.rowHeights.push_back(height);
        }
        return layout;
    }

    std::vector<double> columnWidths(std::optional<double> offered)
    {
        const std::size_t columns = options_.columns.size();
        std::vector<double> widths(columns, 0);
        if (!offered || std::isinf(*offered)) {
            // Offered no width: each column is as wide as its widest ideal cell.
            for (std::size_t i = 0; i < cells_.size(); ++i) {
                widths[i % columns] = std::max(widths[i % columns], cells_[i]->sizeThatFits({}).width);
            }
            for (std::size_t column = 0; column < columns; ++column) {
                widths[column] = std::clamp(widths[column], options_.columns[column].minimum, options_.columns[column].maximum);
            }
            return widths;
        }
        double available = *offered;
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            available -= options_.columns[column].spacing;
        }
        for (std::size_t column = 0; column < columns; ++column) {
            widths[column] = std::clamp(available / static_cast<double>(columns), options_.columns[column].minimum,
                                        options_.columns[column].maximum);
        }
        return widths;
    }

    LazyVGridOptions options_;
    ElementList cells_;
};

} // namespace

View LazyVGrid(const LazyVGridOptions& options, std::vector<View> cells)
{
    return View(std::make_shared<ContainerNode>(std::move(cells), std::nullopt, [options](ElementList elements) {
        return std::make_unique<GridElement>(options, std::move(elements));
    }));
}

} // namespace viewkit
