#include "WidgetDesignCodec.h"

#include "Json.h"

namespace {

template <typename E>
E requiredCase(Json::Object object, std::string_view key)
{
    const auto text = Json::requiredString(object, key);
    if (auto value = caseNamed<E>(text))
        return *value;
    throw Json::DecodingError("“" + text + "” is not a valid value for “" + std::string(key) + "”.");
}

template <typename E>
std::string nameOf(E value)
{
    return std::string(caseName(value));
}

Json::Value encodeOptions(const WidgetOptions& o)
{
    return {
        {"appearance", nameOf(o.appearance)},
        {"showWeekends", o.showWeekends},
        {"showCompleted", o.showCompleted},
        {"showAllDay", o.showAllDay},
        {"showTimes", o.showTimes},
        {"spacing", nameOf(o.spacing)},
        {"titleLines", o.titleLines},
        {"overlap", nameOf(o.overlap)},
        {"hours", nameOf(o.hours)},
        {"firstHour", o.firstHour},
        {"lastHour", o.lastHour},
        {"collapseFreeTime", o.collapseFreeTime},
    };
}

WidgetOptions decodeOptions(Json::Element value)
{
    const auto o = Json::object(value, "options");
    WidgetOptions out;
    out.appearance = requiredCase<AgendaAppearance>(o, "appearance");
    out.showWeekends = Json::requiredBool(o, "showWeekends");
    out.showCompleted = Json::requiredBool(o, "showCompleted");
    out.showAllDay = Json::requiredBool(o, "showAllDay");
    out.showTimes = Json::requiredBool(o, "showTimes");
    out.spacing = requiredCase<AgendaSpacing>(o, "spacing");
    out.titleLines = Json::requiredInteger(o, "titleLines");
    out.overlap = requiredCase<AgendaOverlap>(o, "overlap");
    out.hours = requiredCase<AgendaHours>(o, "hours");
    out.firstHour = Json::requiredInteger(o, "firstHour");
    out.lastHour = Json::requiredInteger(o, "lastHour");
    out.collapseFreeTime = Json::requiredBool(o, "collapseFreeTime");
    return out;
}

Json::Value encodeDesignValue(const WidgetDesign& d)
{
    return {{"id", d.id}, {"name", d.name}, {"style", nameOf(d.style)}, {"options", encodeOptions(d.options)}};
}

WidgetDesign decodeDesignValue(Json::Element value)
{
    const auto o = Json::object(value, "design");
    return WidgetDesign{Json::requiredString(o, "id"), Json::requiredString(o, "name"),
                        requiredCase<AgendaStyle>(o, "style"), decodeOptions(Json::required(o, "options"))};
}

} // namespace

std::string WidgetDesignCodec::encode(const WidgetPreferences& p)
{
    Json::Value designs = Json::Value::array();
    for (const auto& d : p.designs)
        designs.push_back(encodeDesignValue(d));
    return Json::dump({{"designs", std::move(designs)}, {"defaultDesignID", p.defaultDesignID}});
}

WidgetPreferences WidgetDesignCodec::decode(std::string_view bytes)
{
    const Json::Document document(bytes);
    const auto o = Json::object(document.root(), "preferences");
    WidgetPreferences p;
    for (const auto& d : Json::array(Json::required(o, "designs"), "designs"))
        p.designs.push_back(decodeDesignValue(d));
    p.defaultDesignID = Json::requiredString(o, "defaultDesignID");
    return p;
}

std::string WidgetDesignCodec::encodeDesign(const WidgetDesign& design)
{
    return Json::dump(encodeDesignValue(design));
}

WidgetDesign WidgetDesignCodec::decodeDesign(std::string_view bytes)
{
    const Json::Document document(bytes);
    return decodeDesignValue(document.root());
}
