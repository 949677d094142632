#pragma once
// Draws a skeleton's visible attachments on a Canvas2D, back to front, on top of the canvas's current
// transform, the way sprites are drawn (outlines inside the shape's edge). The same call serves the world
// and a user-interface canvas; only the mapping differs:
//   world:   the canvas maps world units to the screen (a camera); pass skeleton.SkeletonToWorld(). This
//            is what SkeletonAnimation::Render does, in the renderers' sorting order.
//   canvas:  the canvas maps canvas units to the screen; pass the element's placement in canvas units
//            (its pivot, rotation and scale), so the skeleton's units are canvas units.
#include <span>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Canvas2D.h"

namespace engine {

class SkeletonDrawer {
  public:
    static void Draw(Canvas2D& canvas, const SkeletonAnimation& skeleton, const Affine2& skeletonToCanvas);
    static void DrawItems(Canvas2D& canvas, std::span<const SkeletonDrawItem> items);

    // The outline of a closed vector attachment in its own units, moved inwards by `inset` (half the
    // outline's width, so the outline's outer edge is the shape's edge); pixelScale sets how finely curves
    // are cut. Empty for images.
    static std::vector<Vec2> ClosedPath(const AttachmentData& a, float inset, float pixelScale);
    // The same into `out` (cleared first): a kept buffer allocates only to grow.
    static void ClosedPathInto(const AttachmentData& a, float inset, float pixelScale,
                               std::vector<Vec2>& out);
    // The width an attachment's outline is drawn with: at most half the shape, like a sprite's.
    static float OutlineWidth(const AttachmentData& a);
};

}  // namespace engine
