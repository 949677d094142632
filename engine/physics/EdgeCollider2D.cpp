/*
 * Turns the point list into separate edge shapes: n points give n - 1 edges, fewer than two give
 * none.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeSink.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(EdgeCollider2D)

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

void EdgeCollider2D::BuildShape(ShapeSink& sink) const {
    for (size_t i = 1; i < points_.size(); ++i) sink.Edge(points_[i - 1] + offset(), points_[i] + offset());
}

}  // namespace engine
