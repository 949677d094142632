#include "engine/anim/SkeletonDrawer.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The canvas's own matrix type has the same six fields in the same order as Affine2.
using CanvasMatrix = std::remove_cvref_t<decltype(std::declval<Canvas2D&>().transform())>;

CanvasMatrix ToCanvas(const Affine2& m) {
    return CanvasMatrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
}

void DrawShape(Canvas2D& canvas, const AttachmentData& a, Color fill, Color outline,
               const SkeletonDrawer::ImageLookup& images) {
    const Vec2 center{};
    const float width = a.outlineWidth;
    const bool outlined = width > 0 && outline.a > 0;
    switch (a.shape) {
        case AttachmentShape::Box:
            canvas.FillBox(center, a.size, fill);
            if (outlined) canvas.StrokeBox(center, a.size, width, outline);
            break;
        case AttachmentShape::RoundedBox:
            canvas.FillRoundedBox(center, a.size, a.radius, fill);
            if (outlined) canvas.StrokeRoundedBox(center, a.size, a.radius, width, outline);
            break;
        case AttachmentShape::Circle:
            canvas.FillCircle(center, a.radius, fill);
            if (outlined) canvas.StrokeCircle(center, a.radius, width, outline);
            break;
        case AttachmentShape::Capsule:
            canvas.FillCapsule(center, a.size, fill);
            if (outlined) canvas.StrokeCapsule(center, a.size, width, outline);
            break;
        case AttachmentShape::Polygon:
            if (a.closed) canvas.FillPolygon(a.points, fill);
            if (outlined) canvas.StrokePath(a.points, a.closed, width, outline);
            break;
        case AttachmentShape::Image:
            if (TextureId texture = images ? images(a.image) : 0)
                canvas.DrawImage(texture, {-a.size.x / 2, -a.size.y / 2, a.size.x, a.size.y}, fill);
            break;
    }
}

}  // namespace

void SkeletonDrawer::Draw(Canvas2D& canvas, const SkeletonAnimation& skeleton,
                          const Affine2& skeletonToCanvas, const ImageLookup& images) {
    std::vector<SkeletonDrawItem> items;
    skeleton.CollectDrawItems(skeletonToCanvas, items);
    DrawItems(canvas, items, images);
}

void SkeletonDrawer::DrawItems(Canvas2D& canvas, std::span<const SkeletonDrawItem> items,
                               const ImageLookup& images) {
    for (const SkeletonDrawItem& item : items) {
        canvas.Save();
        canvas.Concat(ToCanvas(item.transform));
        DrawShape(canvas, *item.attachment, item.color, item.outlineColor, images);
        canvas.Restore();
    }
}

}  // namespace engine
