#include "WidgetFamilies.h"

#include <array>

using viewkit::WidgetFamily;

namespace WidgetFamilies {

namespace {

struct FamilyRow {
    WidgetFamily family;
    viewkit::Size size;
    std::string_view name;
    std::string_view shortName;
    std::string_view displayName;
};

constexpr std::array<FamilyRow, 5> rows{{
    {WidgetFamily::systemSmall, {164, 164}, "systemSmall", "small", "Small"},
    {WidgetFamily::systemMedium, {344, 164}, "systemMedium", "medium", "Medium"},
    {WidgetFamily::systemLarge, {344, 344}, "systemLarge", "large", "Large"},
    {WidgetFamily::systemExtraLarge, {704, 344}, "systemExtraLarge", "extraLarge", "Extra Large"},
    {WidgetFamily::systemExtraLargePortrait, {344, 704}, "systemExtraLargePortrait", "extraLargePortrait",
     "Extra Large Portrait"},
}};

const FamilyRow& row(WidgetFamily family)
{
    for (const auto& r : rows)
        if (r.family == family)
            return r;
    return rows.front();
}

} // namespace

std::vector<WidgetFamily> all()
{
    std::vector<WidgetFamily> families;
    for (const auto& r : rows)
        families.push_back(r.family);
    return families;
}

viewkit::Size size(WidgetFamily family)
{
    return row(family).size;
}

std::string_view name(WidgetFamily family)
{
    return row(family).name;
}

std::optional<WidgetFamily> named(std::string_view name)
{
    for (const auto& r : rows)
        if (r.name == name || r.shortName == name)
            return r.family;
    return std::nullopt;
}

std::string_view displayName(WidgetFamily family)
{
    return row(family).displayName;
}

} // namespace WidgetFamilies
