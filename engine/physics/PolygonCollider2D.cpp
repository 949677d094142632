#include "engine/physics/PolygonCollider2D.h"

#include <box2d/b2_settings.h>

#include "engine/physics/PolygonGeometry.h"
#include "engine/physics/ShapeSink.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PolygonCollider2D)

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

void PolygonCollider2D::BuildShape(ShapeSink& sink) const {
    std::vector<Vec2> outline;
    outline.reserve(points_.size());
    for (Vec2 p : points_) outline.push_back(p + offset());
    for (const std::vector<Vec2>& piece : PolygonGeometry::ConvexPieces(outline, b2_maxPolygonVertices))
        sink.Polygon(piece);
}

}  // namespace engine
