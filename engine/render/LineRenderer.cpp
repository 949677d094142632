/*
 * Draws the component's points as a 2D path, through LinePainter when the style has layers and as
 * one canvas stroke otherwise. The style is looked up by material name and kept until that name
 * changes.
 */
#include "engine/render/LineRenderer.h"

#include <cassert>

#include "engine/render/LinePainter.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::SetMaterial(std::string material) {
    material_ = std::move(material);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    assert(index >= 0 && index < positionCount());
    // The assert is compiled out under NDEBUG; this check then makes an out-of-range index a
    // no-op.
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    assert(index >= 0 && index < positionCount());
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

const LineStyle* LineRenderer::Style() {
    // Resolved again only when the material changes (LineStyle::Load logs an unknown one once).
    if (resolvedFor_ != material_ || !style_) {
        // The name is compared here, not reset in SetMaterial, because Describe also exposes
        // material_ directly.
        style_ = LineStyle::Load(material_);
        resolvedFor_ = material_;
    }
    return style_;
}

void LineRenderer::Render(Canvas2D& canvas) {
    if (positions.size() < 2 || width <= 0 || color.a <= 0) return;
    if (!useWorldSpace) ApplyPlacement(canvas);
    std::vector<Vec2>& points = points_;
    points.clear();
    for (Vec3 p : positions) points.push_back(p.xy());
    const LineStyle* style = Style();
    if (style && !style->layers.empty())
        LinePainter::Draw(canvas, points, loop, width, color, *style);
    else
        canvas.StrokePath(points, loop, width, color, style);
}

}  // namespace engine
