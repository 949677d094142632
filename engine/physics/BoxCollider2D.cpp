/*
 * Turns size and offset into four corners, and rebuilds when the size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D)

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

void BoxCollider2D::BuildShape(ShapeSink& sink) const {
    Vec2 h = size_ * 0.5f, o = offset();
    // Size (2, 1) at offset zero spans (-1, -0.5) to (1, 0.5).
    const Vec2 corners[] = {
        {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    sink.Polygon(corners);
}

}  // namespace engine
