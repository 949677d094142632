/*
 * Multiplies the object's local-to-world transform onto the canvas's current one.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Transform.h"

namespace engine {

void Renderer::ApplyPlacement(Canvas2D& canvas) const {
    canvas.Concat(transform()->LocalToWorld());
}

}  // namespace engine
