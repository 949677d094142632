#pragma once
// Draws a skeleton's visible attachments on a Canvas2D, back to front, on top of the canvas's current
// transform. The same call serves the world and a user-interface canvas; only the mapping differs:
//   world:   the canvas maps world units to the screen (a camera); pass skeleton.SkeletonToWorld().
//   canvas:  the canvas maps canvas units to the screen; pass the element's placement in canvas units
//            (its rect's pivot, rotation and scale), so the skeleton's units are canvas units.
#include <functional>
#include <span>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Canvas2D.h"

namespace engine {

class SkeletonDrawer {
  public:
    // Texture of an image attachment's sprite (a resource path); 0 when it has none. Image attachments
    // are skipped when no lookup is given.
    using ImageLookup = std::function<TextureId(const std::string& resourcePath)>;

    static void Draw(Canvas2D& canvas, const SkeletonAnimation& skeleton, const Affine2& skeletonToCanvas,
                     const ImageLookup& images = {});
    static void DrawItems(Canvas2D& canvas, std::span<const SkeletonDrawItem> items,
                          const ImageLookup& images = {});
};

}  // namespace engine
