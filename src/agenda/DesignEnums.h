#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The option enumerations of a widget design. Each is stored as the text of its case
// name, exactly as spelled here (case-sensitive), and lists its cases in a fixed order.

enum class AgendaStyle { upNext, dayList, dayTimeline, weekTimeline, weekAgenda, weekOverview };
enum class AgendaAppearance { system, light, dark };
enum class AgendaSpacing { compact, comfortable, spacious };
enum class AgendaOverlap { columns, grouped };
enum class AgendaHours { automatic, custom, fullDay };

// One row of an enumeration's table: the case, its stored name and its display title.
template <typename E>
struct EnumCase {
    E value;
    std::string_view name;
    std::string_view title;
};

template <typename E>
struct EnumTable;

template <>
struct EnumTable<AgendaStyle> {
    static constexpr std::array<EnumCase<AgendaStyle>, 6> cases{{
        {AgendaStyle::upNext, "upNext", "Up Next"},
        {AgendaStyle::dayList, "dayList", "Day List"},
        {AgendaStyle::dayTimeline, "dayTimeline", "Day Timeline"},
        {AgendaStyle::weekTimeline, "weekTimeline", "Week Timeline"},
        {AgendaStyle::weekAgenda, "weekAgenda", "Week Agenda"},
        {AgendaStyle::weekOverview, "weekOverview", "Week Overview"},
    }};
};

template <>
struct EnumTable<AgendaAppearance> {
    static constexpr std::array<EnumCase<AgendaAppearance>, 3> cases{{
        {AgendaAppearance::system, "system", "Match System Settings"},
        {AgendaAppearance::light, "light", "Light"},
        {AgendaAppearance::dark, "dark", "Dark"},
    }};
};

template <>
struct EnumTable<AgendaSpacing> {
    static constexpr std::array<EnumCase<AgendaSpacing>, 3> cases{{
        {AgendaSpacing::compact, "compact", "Compact"},
        {AgendaSpacing::comfortable, "comfortable", "Comfortable"},
        {AgendaSpacing::spacious, "spacious", "Spacious"},
    }};
};

template <>
struct EnumTable<AgendaOverlap> {
    static constexpr std::array<EnumCase<AgendaOverlap>, 2> cases{{
        {AgendaOverlap::columns, "columns", "Side by side"},
        {AgendaOverlap::grouped, "grouped", "Group overlapping events"},
    }};
};

template <>
struct EnumTable<AgendaHours> {
    static constexpr std::array<EnumCase<AgendaHours>, 3> cases{{
        {AgendaHours::automatic, "automatic", "Fit all events"},
        {AgendaHours::custom, "custom", "Choose hours"},
        {AgendaHours::fullDay, "fullDay", "Full 24 hours"},
    }};
};

// Every case of E, in order.
template <typename E>
constexpr auto allCases()
{
    std::array<E, EnumTable<E>::cases.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = EnumTable<E>::cases[i].value;
    return out;
}

// The stored name of a case, which is also its stable id.
template <typename E>
constexpr std::string_view caseName(E value)
{
    for (const auto& c : EnumTable<E>::cases)
        if (c.value == value)
            return c.name;
    return {};
}

template <typename E>
constexpr std::string_view displayTitle(E value)
{
    for (const auto& c : EnumTable<E>::cases)
        if (c.value == value)
            return c.title;
    return {};
}

// The case whose stored name is exactly `name`, if any.
template <typename E>
constexpr std::optional<E> caseNamed(std::string_view name)
{
    for (const auto& c : EnumTable<E>::cases)
        if (c.name == name)
            return c.value;
    return std::nullopt;
}

// Week layouts: week timeline, week agenda, week overview.
constexpr bool isWeek(AgendaStyle s)
{
    return s == AgendaStyle::weekTimeline || s == AgendaStyle::weekAgenda || s == AgendaStyle::weekOverview;
}

constexpr bool isTimeline(AgendaStyle s)
{
    return s == AgendaStyle::dayTimeline || s == AgendaStyle::weekTimeline;
}

// The spacing unit of the layouts, in points.
constexpr double gap(AgendaSpacing s)
{
    return s == AgendaSpacing::compact ? 4 : s == AgendaSpacing::comfortable ? 8 : 12;
}

// The row height of the day list, in points.
constexpr double rowHeight(AgendaSpacing s)
{
    return s == AgendaSpacing::compact ? 23 : s == AgendaSpacing::comfortable ? 30 : 40;
}
