#include "CalendarColors.h"

#include "AtomicFile.h"
#include "Json.h"
#include "Resources.h"

namespace {

std::optional<CalendarColors::Palette> loadResourcePalette()
{
    const auto file = Resources::url("calendar-colors", "json");
    if (!file)
        return std::nullopt;
    const auto bytes = AtomicFile::read(*file);
    if (!bytes)
        return std::nullopt;
    try {
        return CalendarColors::decodePalette(*bytes);
    } catch (const Json::DecodingError&) {
        return std::nullopt;
    }
}

const CalendarColors::Palette* inForce(const CalendarColors::Palette* given)
{
    if (given)
        return given;
    const auto& resource = CalendarColors::palette();
    return resource ? &*resource : nullptr;
}

} // namespace

const std::map<std::string, std::string>& CalendarColors::standardColors()
{
    static const std::map<std::string, std::string> colors{
        {"1", "#7986CB"}, {"2", "#33B679"}, {"3", "#8E24AA"}, {"4", "#E67C73"},
        {"5", "#F6BF26"}, {"6", "#F4511E"}, {"7", "#039BE5"}, {"8", "#616161"},
        {"9", "#3F51B5"}, {"10", "#0B8043"}, {"11", "#D50000"},
    };
    return colors;
}

const std::optional<CalendarColors::Palette>& CalendarColors::palette()
{
    static const std::optional<Palette> resource = loadResourcePalette();
    return resource;
}

std::string CalendarColors::background(const std::optional<std::string>& labelID,
                                       const std::optional<std::string>& colorID, const Palette* given)
{
    const Palette* p = inForce(given);
    if (labelID && p) {
        if (auto it = p->labels.find(*labelID); it != p->labels.end())
            return it->second.background;
    }
    if (colorID) {
        if (p) {
            if (auto it = p->eventColors.find(*colorID); it != p->eventColors.end())
                return it->second;
        }
        if (auto it = standardColors().find(*colorID); it != standardColors().end())
            return it->second;
    }
    return p ? p->defaultBackground : std::string(fallbackColor);
}

std::optional<std::string> CalendarColors::labelName(const std::optional<std::string>& labelID, const Palette* given)
{
    const Palette* p = inForce(given);
    if (!labelID || !p)
        return std::nullopt;
    if (auto it = p->labels.find(*labelID); it != p->labels.end())
        return it->second.name;
    return std::nullopt;
}

CalendarColors::Palette CalendarColors::cachedPalette(const std::vector<AgendaEvent>& events)
{
    Palette p;
    p.defaultBackground = std::string(fallbackColor);
    p.eventColors = standardColors();
    for (const auto& e : events) {
        if (e.labelID && e.colorHex)
            p.labels[*e.labelID] = Palette::Label{e.colorLabel.value_or("Calendar label"), *e.colorHex};
    }
    return p;
}

CalendarColors::Palette CalendarColors::decodePalette(std::string_view bytes)
{
    const Json::Document document(bytes);
    const auto o = Json::object(document.root(), "palette");
    Palette p;
    p.defaultBackground = Json::requiredString(o, "defaultBackground");
    for (const auto field : Json::object(Json::required(o, "eventColors"), "eventColors"))
        p.eventColors[std::string(field.key)] = Json::string(field.value, field.key);
    for (const auto field : Json::object(Json::required(o, "labels"), "labels")) {
        const auto label = Json::object(field.value, field.key);
        p.labels[std::string(field.key)] = Palette::Label{Json::requiredString(label, "name"),
                                                          Json::requiredString(label, "background")};
    }
    return p;
}

std::string CalendarColors::encodePalette(const Palette& p)
{
    Json::Value o = Json::Value::object();
    o["defaultBackground"] = p.defaultBackground;
    o["eventColors"] = p.eventColors;
    Json::Value labels = Json::Value::object();
    for (const auto& [id, label] : p.labels)
        labels[id] = {{"name", label.name}, {"background", label.background}};
    o["labels"] = std::move(labels);
    return Json::dump(o);
}
