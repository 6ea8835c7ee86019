#include "LayoutProbe.h"

#include <gtest/gtest.h>

namespace probe {

Rect frameOf(const Scene& scene, int n)
{
    for (const SceneItem& item : scene.items) {
        const auto* shape = std::get_if<ShapeItem>(&item);
        if (shape && shape->fill == mark(n)) {
            return shape->outline.frame;
        }
    }
    ADD_FAILURE() << "no box " << n << " in the scene";
    return {};
}

std::vector<TextRun> textRuns(const Scene& scene)
{
    std::vector<TextRun> runs;
    for (const SceneItem& item : scene.items) {
        if (const auto* run = std::get_if<TextRun>(&item)) {
            runs.push_back(*run);
        }
    }
    return runs;
}

std::vector<std::string> texts(const Scene& scene)
{
    std::vector<std::string> result;
    for (const TextRun& run : textRuns(scene)) {
        result.push_back(run.text);
    }
    return result;
}

} // namespace probe
