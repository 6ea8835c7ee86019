#include "SceneJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace viewkit {

namespace {

using nlohmann::json;

double rounded(double value)
{
    return std::isfinite(value) ? std::round(value * 1000) / 1000 : value;
}

json toJson(const Rect& rect)
{
    return json::array({rounded(rect.x), rounded(rect.y), rounded(rect.width), rounded(rect.height)});
}

json toJson(const Color& color)
{
    return json::array({rounded(color.red), rounded(color.green), rounded(color.blue), rounded(color.opacity)});
}

json toJson(const ShapeOutline& outline)
{
    static const char* kinds[] = {"rectangle", "roundedRectangle", "circle"};
    json result{{"kind", kinds[static_cast<int>(outline.kind)]}, {"frame", toJson(outline.frame)}};
    if (outline.kind == ShapeOutline::Kind::roundedRectangle) {
        result["cornerRadius"] = rounded(outline.cornerRadius);
    }
    return result;
}

std::string pathData(const Path& path)
{
    std::ostringstream out;
    for (const Path::Element& element : path.elements()) {
        static const char* letters[] = {"M", "L", "C", "Z"};
        out << (out.tellp() > 0 ? " " : "") << letters[static_cast<int>(element.kind)];
        const int points = element.kind == Path::Element::Kind::cubic ? 3 : element.kind == Path::Element::Kind::close ? 0 : 1;
        for (int i = 0; i < points; ++i) {
            out << ' ' << rounded(element.points[i].x) << ' ' << rounded(element.points[i].y);
        }
    }
    return out.str();
}

void addPaint(json& item, const std::optional<Color>& fill, const std::optional<Color>& stroke, double lineWidth)
{
    if (fill) {
        item["fill"] = toJson(*fill);
    }
    if (stroke) {
        item["stroke"] = toJson(*stroke);
        item["lineWidth"] = rounded(lineWidth);
    }
}

struct ItemWriter {
    json operator()(const ShapeItem& shape) const
    {
        json item{{"type", "shape"}, {"shape", toJson(shape.outline)}};
        addPaint(item, shape.fill, shape.stroke, shape.lineWidth);
        return item;
    }
    json operator()(const PathItem& path) const
    {
        json item{{"type", "path"}, {"d", pathData(path.path)}};
        addPaint(item, path.fill, path.stroke, path.lineWidth);
        return item;
    }
    json operator()(const TextRun& run) const
    {
        json font{{"size", rounded(run.font.size)},
                  {"weight", weightName(run.font.weight)},
                  {"design", designName(run.font.design)},
                  {"monospacedDigits", run.font.monospacedDigits}};
        json item{{"type", "text"}, {"text", run.text}, {"font", font}, {"color", toJson(run.color)}, {"frame", toJson(run.frame)}};
        if (run.tracking != 0) {
            item["tracking"] = rounded(run.tracking);
        }
        return item;
    }
    json operator()(const ClipBegin& clip) const { return {{"type", "clipBegin"}, {"shape", toJson(clip.outline)}}; }
    json operator()(const ClipEnd&) const { return {{"type", "clipEnd"}}; }
};

template <class Region, class Field>
json regions(const std::vector<Region>& list, const char* name, Field field)
{
    json result = json::array();
    for (const Region& region : list) {
        result.push_back({{"frame", toJson(region.frame)}, {name, region.*field}});
    }
    return result;
}

} // namespace

std::string sceneJson(const Scene& scene, int indent)
{
    json items = json::array();
    for (const SceneItem& item : scene.items) {
        items.push_back(std::visit(ItemWriter{}, item));
    }
    json accessibility = json::array();
    for (const AccessibilityItem& item : scene.accessibility) {
        accessibility.push_back({{"kind", item.kind == AccessibilityItem::Kind::container ? "container" : "element"},
                                 {"frame", toJson(item.frame)},
                                 {"label", item.label}});
    }
    json privacy = json::array();
    for (const Rect& region : scene.privacySensitiveRegions) {
        privacy.push_back(toJson(region));
    }
    json result{{"size", json::array({rounded(scene.size.width), rounded(scene.size.height)})},
                {"items", items},
                {"links", regions(scene.links, "url", &LinkRegion::url)},
                {"tooltips", regions(scene.tooltips, "text", &TooltipRegion::text)},
                {"accessibility", accessibility},
                {"privacySensitive", scene.privacySensitive()},
                {"privacySensitiveRegions", privacy}};
    if (scene.widgetURL) {
        result["widgetURL"] = *scene.widgetURL;
    }
    if (scene.containerBackground) {
        result["containerBackground"] = toJson(*scene.containerBackground);
    }
    return result.dump(indent);
}

} // namespace viewkit
