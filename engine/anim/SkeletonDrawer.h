#pragma once
// Draws a skeleton's visible attachments on a Canvas2D, back to front, on top of the canvas's current
// transform, the way sprites are drawn (outlines inside the shape's edge). The same call serves the world
// and a user-interface canvas; only the mapping differs:
//   world:   the canvas maps world units to the screen (a camera); pass skeleton.SkeletonToWorld(). This
//            is what SkeletonAnimation::Render does, in the renderers' sorting order.
//   canvas:  the canvas maps canvas units to the screen; pass the element's placement in canvas units
//            (its pivot, rotation and scale), so the skeleton's units are canvas units.
#include <span>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Canvas2D.h"

namespace engine {

class SkeletonDrawer {
  public:
    static void Draw(Canvas2D& canvas, const SkeletonAnimation& skeleton, const Affine2& skeletonToCanvas);
    static void DrawItems(Canvas2D& canvas, std::span<const SkeletonDrawItem> items);
};

}  // namespace engine
