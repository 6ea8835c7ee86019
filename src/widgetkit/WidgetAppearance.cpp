#include "WidgetAppearance.h"

#include <array>
#include <utility>

using viewkit::ColorScheme;
using viewkit::WidgetRenderingMode;

namespace {

constexpr std::array<std::pair<WidgetRenderingMode, std::string_view>, 3> modes{{
    {WidgetRenderingMode::fullColor, "fullColor"},
    {WidgetRenderingMode::accented, "accented"},
    {WidgetRenderingMode::vibrant, "vibrant"},
}};

constexpr std::array<std::pair<ColorScheme, std::string_view>, 2> schemes{{
    {ColorScheme::light, "light"},
    {ColorScheme::dark, "dark"},
}};

template <class E, std::size_t N>
std::string_view nameIn(const std::array<std::pair<E, std::string_view>, N>& table, E value)
{
    for (const auto& [v, name] : table)
        if (v == value)
            return name;
    return table.front().second;
}

template <class E, std::size_t N>
std::optional<E> valueIn(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name)
{
    for (const auto& [v, n] : table)
        if (n == name)
            return v;
    return std::nullopt;
}

} // namespace

std::string_view WidgetAppearance::modeName(WidgetRenderingMode mode)
{
    return nameIn(modes, mode);
}

std::optional<WidgetRenderingMode> WidgetAppearance::modeNamed(std::string_view name)
{
    return valueIn(modes, name);
}

std::string_view WidgetAppearance::schemeName(ColorScheme scheme)
{
    return nameIn(schemes, scheme);
}

std::optional<ColorScheme> WidgetAppearance::schemeNamed(std::string_view name)
{
    return valueIn(schemes, name);
}
