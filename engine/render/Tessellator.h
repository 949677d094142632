#pragma once
// Turns vector shapes, given in target pixels, into coloured triangles with an anti-aliasing fringe:
// the shape's edge becomes a ramp `fringe` pixels wide whose inner vertices carry the colour and whose
// outer vertices are transparent, so both backends draw smooth edges without multisampling.
#include <span>

#include "engine/render/Vertex.h"

namespace engine {

class Tessellator {
  public:
    // fringe: width of the edge ramp in target pixels (1 for the software surface; more when the
    // target is scaled down on screen).
    explicit Tessellator(float fringe = 1.f) : fringe_(fringe) {}
    float fringe() const { return fringe_; }

    // Any winding. Consecutive duplicate points are ignored; fewer than 3 distinct points draw nothing.
    void FillConvex(std::span<const Vec2> points, Color color, TriangleMesh& out) const;
    // Any simple polygon, concave allowed (ear clipping).
    void FillPolygon(std::span<const Vec2> points, Color color, TriangleMesh& out) const;
    // A line of the given width centred on the path, with mitred joints (rounded where the turn is too
    // sharp for a mitre) and butt ends; closed paths join the last point back to the first.
    void Stroke(std::span<const Vec2> points, bool closed, float width, Color color, TriangleMesh& out) const;

  private:
    void FillIndexed(std::span<const Vec2> polygon, std::span<const uint32_t> triangles, Color color,
                     TriangleMesh& out) const;
    float fringe_;
};

}  // namespace engine
