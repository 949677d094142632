#pragma once
// Turns vector shapes, given in target pixels, into coloured triangles with an anti-aliasing fringe:
// the shape's edge becomes a ramp `fringe` pixels wide whose inner vertices carry the colour and whose
// outer vertices are transparent, so both backends draw smooth edges without multisampling. A tessellator
// keeps its working buffers from one shape to the next, so one that is kept allocates only to grow.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

class Tessellator {
  public:
    // fringe: width of the edge ramp in target pixels (1 for the software surface; more when the
    // target is scaled down on screen).
    explicit Tessellator(float fringe = 1.f) : fringe_(fringe) {}
    float fringe() const { return fringe_; }
    void SetFringe(float fringe) { fringe_ = fringe; }

    // Any winding. Consecutive duplicate points are ignored; fewer than 3 distinct points draw nothing.
    void FillConvex(std::span<const Vec2> points, Color color, TriangleMesh& out);
    // Any simple polygon, concave allowed (ear clipping).
    void FillPolygon(std::span<const Vec2> points, Color color, TriangleMesh& out);
    // A line of the given width centred on the path, with mitred joints (rounded where the turn is too
    // sharp for a mitre) and butt ends; closed paths join the last point back to the first.
    void Stroke(std::span<const Vec2> points, bool closed, float width, Color color, TriangleMesh& out);

  private:
    // FillConvex of points already without duplicates.
    void FillDistinctConvex(std::span<const Vec2> p, Color color, TriangleMesh& out);
    void FillIndexed(std::span<const Vec2> polygon, std::span<const uint32_t> triangles, Color color,
                     TriangleMesh& out);
    float fringe_;
    std::vector<Vec2> points_, normals_;
    std::vector<uint32_t> triangles_, ring_;
};

}  // namespace engine
