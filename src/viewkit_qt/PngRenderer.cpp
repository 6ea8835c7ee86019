#include "PngRenderer.h"

#include "QtTextMeasurer.h"
#include "Render.h"
#include "ScenePainter.h"

namespace viewkit {

bool PngRenderer::write(const View& view, const QString& path) const
{
    const QtTextMeasurer measurer;
    const Scene scene = render(view, size, measurer, environment);
    return ScenePainter::image(scene, scale, scene.containerBackground.value_or(background)).save(path, "PNG");
}

} // namespace viewkit
