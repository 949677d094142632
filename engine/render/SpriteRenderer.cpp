#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PathGeometry.h"
#include "engine/render/ShapePath.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer)

namespace {

void EllipseInto(Vec2 radii, float pixelScale, std::vector<Vec2>& out) {
    float r = std::max(std::fabs(radii.x), std::fabs(radii.y));
    ShapePath::CircleInto({}, 1, r * pixelScale, out);
    for (Vec2& p : out) p = {p.x * radii.x, p.y * radii.y};
}

// The sprite's outline path, moved inwards by `inset` (half the outline width, so the outline's outer
// edge is the shape's edge), into `out`; `scratch` is working room. Both are kept by the caller.
void ShapeOutline(const Sprite& sprite, Vec2 size, float inset, float pixelScale, std::vector<Vec2>& out,
                  std::vector<Vec2>& scratch) {
    Vec2 inner{std::max(size.x - 2 * inset, 0.f), std::max(size.y - 2 * inset, 0.f)};
    switch (sprite.shape) {
        case SpriteShape::Box:
            return ShapePath::BoxInto({}, inner, out);
        case SpriteShape::RoundedBox:
            return ShapePath::RoundedBoxInto({}, inner, std::max(sprite.radius - inset, 0.f), pixelScale,
                                             out);
        case SpriteShape::Circle:
            return EllipseInto(inner * 0.5f, pixelScale, out);
        case SpriteShape::Capsule:
            return ShapePath::CapsuleInto({}, inner, pixelScale, out);
        case SpriteShape::Polygon: {
            Vec2 scale{sprite.size.x != 0 ? size.x / sprite.size.x : 1,
                       sprite.size.y != 0 ? size.y / sprite.size.y : 1};
            std::vector<Vec2>& points = inset > 0 ? scratch : out;
            points.assign(sprite.points.begin(), sprite.points.end());
            for (Vec2& p : points) p = {p.x * scale.x, p.y * scale.y};
            if (inset > 0) PathGeometry::OffsetInto(points, -inset, out);
            return;
        }
        case SpriteShape::Image:
            break;
    }
    out.clear();
}

}  // namespace

Vec2 SpriteRenderer::drawnSize() const {
    // One nonzero component is enough to replace the sprite's size whole: {2, 0} draws with height
    // 0.
    if (size.x != 0 || size.y != 0) return size;
    return sprite ? sprite->size : Vec2{};
}

void SpriteRenderer::Render(Canvas2D& canvas) {
    if (!sprite || color.a <= 0) return;
    ApplyPlacement(canvas);
    // Applied after the placement, so the mirroring is about the object's own origin and axes.
    if (flipX || flipY) canvas.Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
    DrawSprite(canvas, *sprite, drawnSize(), color);
}

void SpriteRenderer::DrawSprite(Canvas2D& canvas, const Sprite& sprite, Vec2 drawSize, Color tint) {
    if (sprite.shape == SpriteShape::Image) {
        canvas.DrawImage(sprite.pixels, {-drawSize.x / 2, -drawSize.y / 2, drawSize.x, drawSize.y}, tint);
        return;
    }
    RenderShape(canvas, sprite, drawSize, tint);
}

void SpriteRenderer::RenderShape(Canvas2D& canvas, const Sprite& sprite, Vec2 drawSize, Color tint) {
    Color fill = sprite.fill * tint, line = sprite.outline * tint;
    float width =
        std::min(sprite.outlineWidth, std::min(std::fabs(drawSize.x), std::fabs(drawSize.y)) * 0.5f);
    bool outlined = width > 0 && line.a > 0;
    // The fill stops under the middle of the outline, so no fill colour bleeds past its outer edge.
    // Kept from shape to shape: drawing allocates only while they grow.
    thread_local std::vector<Vec2> path, scratch;
    ShapeOutline(sprite, drawSize, outlined ? width * 0.5f : 0.f, canvas.PixelScale(), path, scratch);
    if (fill.a > 0) canvas.FillPolygon(path, fill);
    if (outlined) canvas.StrokePath(path, true, width, line);
}

}  // namespace engine
