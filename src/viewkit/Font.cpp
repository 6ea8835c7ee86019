#include "Font.h"

#include <array>

namespace viewkit {

std::string weightName(Font::Weight weight)
{
    static const std::array<const char*, 9> names{"ultraLight", "thin", "light", "regular", "medium",
                                                  "semibold", "bold", "heavy", "black"};
    return names.at(static_cast<std::size_t>(weight));
}

std::string designName(Font::Design design)
{
    static const std::array<const char*, 3> names{"default", "rounded", "monospaced"};
    return names.at(static_cast<std::size_t>(design));
}

} // namespace viewkit
