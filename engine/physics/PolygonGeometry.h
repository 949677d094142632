#pragma once
// Plane geometry for building collider shapes: convex hulls that Box2D accepts, and the split of a
// polygon (convex or not) into convex pieces of at most Box2D's vertex limit.
#include <span>
#include <vector>

#include "engine/core/Vector.h"

namespace engine::PolygonGeometry {

// Twice the signed area (positive when counter-clockwise).
float DoubleArea(const std::vector<Vec2>& polygon);
bool IsConvex(const std::vector<Vec2>& polygon);

// Counter-clockwise hull without points closer than weldDistance and without collinear points. Empty
// when fewer than three points remain or the hull's area is below minArea: Box2D asserts on such shapes.
std::vector<Vec2> ConvexHull(const std::vector<Vec2>& points, float weldDistance, float minArea);
// The same into `hull`, with `unique` as scratch: buffers kept by the caller allocate only to grow.
void ConvexHull(std::span<const Vec2> points, float weldDistance, float minArea, std::vector<Vec2>& hull,
                std::vector<Vec2>& unique);

// Convex pieces covering a simple polygon (either winding): the polygon itself when it is convex and
// has at most maxVertices corners, otherwise the triangles of an ear-clipping triangulation; none for
// fewer than three distinct corners. The pieces' corners go one after another into `corners`, each
// piece ending where `ends` says; `ring` is scratch. Buffers kept by the caller allocate only to grow.
void ConvexPieces(std::span<const Vec2> polygon, int maxVertices, std::vector<Vec2>& corners,
                  std::vector<size_t>& ends, std::vector<Vec2>& ring);

}  // namespace engine::PolygonGeometry
