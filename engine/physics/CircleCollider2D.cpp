/*
 * Hands the sink a circle in local space, built again through Rebuild when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CircleCollider2D)

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

void CircleCollider2D::BuildShape(ShapeSink& sink) const {
    sink.Circle(offset(), radius_);
}

}  // namespace engine
