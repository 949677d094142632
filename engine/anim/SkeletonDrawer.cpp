/*
 * Turns resolved draw items into canvas calls. Draw collects a skeleton's items and hands them to
 * DrawItems, which places each one with its own transform and draws it as an image, an open line
 * or a closed shape. A closed shape gets one path, inset by half the outline width, that serves
 * both fill and stroke. Path and item buffers are kept per thread, so their old content has to be
 * cleared or replaced on each use.
 */
#include "engine/anim/SkeletonDrawer.h"

#include <algorithm>
#include <vector>

#include "engine/render/PathGeometry.h"
#include "engine/render/ShapePath.h"
#include "engine/render/Sprite.h"

namespace engine {

std::vector<Vec2> SkeletonDrawer::ClosedPath(const AttachmentData& a, float inset, float pixelScale) {
    std::vector<Vec2> out;
    ClosedPathInto(a, inset, pixelScale, out);
    return out;
}

void SkeletonDrawer::ClosedPathInto(const AttachmentData& a, float inset, float pixelScale,
                                    std::vector<Vec2>& out) {
    // Both sides lose the inset, so a 4 by 2 size with inset 0.5 gives 3 by 1; the clamp keeps a
    // large inset from turning the size negative.
    Vec2 inner{std::max(a.size.x - 2 * inset, 0.f), std::max(a.size.y - 2 * inset, 0.f)};
    switch (a.shape) {
        case AttachmentShape::Box:
            return ShapePath::BoxInto({}, inner, out);
        case AttachmentShape::RoundedBox:
            return ShapePath::RoundedBoxInto({}, inner, std::max(a.radius - inset, 0.f), pixelScale, out);
        case AttachmentShape::Circle:
            return ShapePath::CircleInto({}, std::max(a.radius - inset, 0.f), pixelScale, out);
        case AttachmentShape::Capsule:
            return ShapePath::CapsuleInto({}, inner, pixelScale, out);
        case AttachmentShape::Polygon:
            if (inset > 0) return PathGeometry::OffsetInto(a.points, -inset, out);
            out.assign(a.points.begin(), a.points.end());
            return;
        case AttachmentShape::Image:
            break;
    }
    // Images end up here: clearing keeps a reused buffer from passing on the previous shape's
    // points.
    out.clear();
}

float SkeletonDrawer::OutlineWidth(const AttachmentData& a) {
    if (a.shape == AttachmentShape::Polygon) return a.outlineWidth;
    // A 4 by 1 box with outline width 0.8 gets 0.5: inset by 0.25, the stroke then just reaches
    // the middle line.
    float smaller = a.shape == AttachmentShape::Circle ? 2 * a.radius : std::min(a.size.x, a.size.y);
    return std::min(a.outlineWidth, smaller * 0.5f);
}

namespace {

void DrawImage(Canvas2D& canvas, const AttachmentData& a, Color tint) {
    SpritePtr sprite = Sprite::Load(a.image);
    if (!sprite || !sprite->pixels) return;
    // The sprite's size applies only when both sides are 0; with one side set, the size is taken
    // as it is.
    Vec2 size = a.size.x != 0 || a.size.y != 0 ? a.size : sprite->size;
    canvas.DrawImage(sprite->pixels, {-size.x / 2, -size.y / 2, size.x, size.y}, tint);
}

void DrawAttachment(Canvas2D& canvas, const AttachmentData& a, Color fill, Color outline) {
    if (a.shape == AttachmentShape::Image) return DrawImage(canvas, a, fill);
    if (a.shape == AttachmentShape::Polygon && !a.closed) {
        if (a.outlineWidth > 0 && outline.a > 0) canvas.StrokePath(a.points, false, a.outlineWidth, outline);
        return;
    }
    float width = SkeletonDrawer::OutlineWidth(a);
    bool outlined = width > 0 && outline.a > 0;
    // Kept from call to call: drawing allocates only while it grows.
    thread_local std::vector<Vec2> path;
    // Without a visible outline the path stays on the shape's edge, so the fill is not shrunk.
    SkeletonDrawer::ClosedPathInto(a, outlined ? width * 0.5f : 0.f, canvas.PixelScale(), path);
    if (fill.a > 0) canvas.FillPolygon(path, fill);
    if (outlined) canvas.StrokePath(path, true, width, outline);
}

}  // namespace

void SkeletonDrawer::Draw(Canvas2D& canvas, const SkeletonAnimation& skeleton,
                          const Affine2& skeletonToCanvas) {
    thread_local std::vector<SkeletonDrawItem> items;
    items.clear();
    skeleton.CollectDrawItems(skeletonToCanvas, items);
    DrawItems(canvas, items);
}

void SkeletonDrawer::DrawItems(Canvas2D& canvas, std::span<const SkeletonDrawItem> items) {
    for (const SkeletonDrawItem& item : items) {
        // Saved and restored per item, otherwise each transform would add to the one before.
        canvas.Save();
        canvas.Concat(item.transform);
        DrawAttachment(canvas, *item.attachment, item.fill, item.outline);
        canvas.Restore();
    }
}

}  // namespace engine
