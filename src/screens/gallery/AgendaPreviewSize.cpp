/*
 * Maps each preview size to its stored name and widget family through one constant table, so the
 * lookups by size, the lookup by name and the ordered list all read the same rows. Card sizes come
 * from the family through WidgetFamilies.
 */
#include "AgendaPreviewSize.h"

#include <array>

#include "WidgetFamilies.h"

namespace PreviewSizes {

namespace {

struct Row {
    AgendaPreviewSize size;
    std::string_view raw;
    viewkit::WidgetFamily family;
};

// Rows must stay in the enum's declaration order, because row() indexes by the enum's integer
// value: small (0) reads rows[0] and tall (4) reads rows[4].
constexpr std::array<Row, 5> rows{{
    {AgendaPreviewSize::small, "small", viewkit::WidgetFamily::systemSmall},
    {AgendaPreviewSize::medium, "medium", viewkit::WidgetFamily::systemMedium},
    {AgendaPreviewSize::large, "large", viewkit::WidgetFamily::systemLarge},
    {AgendaPreviewSize::wide, "wide", viewkit::WidgetFamily::systemExtraLarge},
    {AgendaPreviewSize::tall, "tall", viewkit::WidgetFamily::systemExtraLargePortrait},
}};

const Row& row(AgendaPreviewSize size)
{
    return rows[static_cast<std::size_t>(size)];
}

} // namespace

std::vector<AgendaPreviewSize> all()
{
    std::vector<AgendaPreviewSize> result;
    for (const Row& r : rows)
        result.push_back(r.size);
    return result;
}

std::string_view rawValue(AgendaPreviewSize size)
{
    return row(size).raw;
}

std::optional<AgendaPreviewSize> fromRawValue(std::string_view raw)
{
    // An exact, case-sensitive scan, so "Small" or an unknown name gives nullopt.
    for (const Row& r : rows) {
        if (r.raw == raw)
            return r.size;
    }
    return std::nullopt;
}

QString label(AgendaPreviewSize size)
{
    QString text = QString::fromLatin1(rawValue(size).data(), static_cast<qsizetype>(rawValue(size).size()));
    // Every raw value in the table is non-empty, so index 0 exists; "wide" becomes "Wide".
    text[0] = text[0].toUpper();
    return text;
}

viewkit::WidgetFamily family(AgendaPreviewSize size)
{
    return row(size).family;
}

viewkit::Size cardSize(AgendaPreviewSize size)
{
    return WidgetFamilies::size(family(size));
}

std::vector<AgendaPreviewSize> sizes(AgendaStyle)
{
    return all();
}

} // namespace PreviewSizes
