#include "ChromeProbe.h"

#include "SystemSymbol.h"

namespace chrome_probe {

Scene draw(const View& view, Size size, const Environment& environment)
{
    static const FixedTextMeasurer measurer;
    return render(view, size, measurer, environment);
}

std::vector<TextRun> textRuns(const Scene& scene)
{
    std::vector<TextRun> runs;
    for (const SceneItem& item : scene.items) {
        if (const auto* run = std::get_if<TextRun>(&item))
            runs.push_back(*run);
    }
    return runs;
}

std::vector<std::string> texts(const Scene& scene)
{
    std::vector<std::string> result;
    for (const TextRun& run : textRuns(scene))
        result.push_back(run.text);
    return result;
}

std::vector<ShapeItem> shapes(const Scene& scene)
{
    std::vector<ShapeItem> result;
    for (const SceneItem& item : scene.items) {
        if (const auto* shape = std::get_if<ShapeItem>(&item))
            result.push_back(*shape);
    }
    return result;
}

std::vector<std::string> accessibilityLabels(const Scene& scene)
{
    std::vector<std::string> result;
    for (const AccessibilityItem& item : scene.accessibility) {
        if (item.kind == AccessibilityItem::Kind::element)
            result.push_back(item.label);
    }
    return result;
}

std::vector<std::string> linkURLs(const Scene& scene)
{
    std::vector<std::string> result;
    for (const LinkRegion& link : scene.links)
        result.push_back(link.url);
    return result;
}

namespace {

std::vector<Path::Element::Kind> kinds(const Path& path)
{
    std::vector<Path::Element::Kind> result;
    for (const Path::Element& element : path.elements())
        result.push_back(element.kind);
    return result;
}

std::vector<PathItem> pathItems(const Scene& scene)
{
    std::vector<PathItem> result;
    for (const SceneItem& item : scene.items) {
        if (const auto* path = std::get_if<PathItem>(&item))
            result.push_back(*path);
    }
    return result;
}

} // namespace

bool drawsSymbol(const Scene& scene, const std::string& name)
{
    const auto symbol = SystemSymbol::named(name);
    if (!symbol || symbol->parts.empty())
        return false;
    const std::vector<PathItem> paths = pathItems(scene);
    const std::size_t n = symbol->parts.size();
    for (std::size_t start = 0; start + n <= paths.size(); ++start) {
        bool same = true;
        for (std::size_t j = 0; j < n && same; ++j) {
            const SystemSymbol::Part& part = symbol->parts[j];
            const PathItem& drawn = paths[start + j];
            same = kinds(part.path) == kinds(drawn.path) && part.filled == drawn.fill.has_value();
        }
        if (same)
            return true;
    }
    return false;
}

std::size_t pathCount(const Scene& scene)
{
    return pathItems(scene).size();
}

ScopedDefaultLocale::ScopedDefaultLocale(const char* id) : old_(icu::Locale::getDefault())
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(id), status);
}

ScopedDefaultLocale::~ScopedDefaultLocale()
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(old_, status);
}

} // namespace chrome_probe
