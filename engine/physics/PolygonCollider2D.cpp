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
    // Objects switched on and off in play build their shapes again each time: the scratch keeps its
    // capacity.
    thread_local std::vector<Vec2> outline, corners, ring;
    thread_local std::vector<size_t> ends;
    outline.clear();
    for (Vec2 p : points_) outline.push_back(p + offset());
    PolygonGeometry::ConvexPieces(outline, b2_maxPolygonVertices, corners, ends, ring);
    size_t begin = 0;
    for (size_t end : ends) {
        sink.Polygon(std::span<const Vec2>(corners).subspan(begin, end - begin));
        begin = end;
    }
}

}  // namespace engine
