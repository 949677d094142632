#pragma once
// Ear clipping for simple polygons (concave allowed, no holes, any winding).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class Triangulator {
  public:
    // Triangles as index triples into `polygon`: n - 2 of them for n >= 3 points. Degenerate input
    // (collinear runs, slight self-touching) still yields n - 2 triangles rather than failing.
    static std::vector<uint32_t> Triangulate(std::span<const Vec2> polygon);
    // The same into `out`, with `ring` as working room (both cleared first): kept buffers allocate only
    // to grow.
    static void TriangulateInto(std::span<const Vec2> polygon, std::vector<uint32_t>& out,
                                std::vector<uint32_t>& ring);
};

}  // namespace engine
