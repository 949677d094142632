#pragma once
// A simple polygon (convex or not, either winding) given by its corners around the offset. Concave
// outlines and ones with more corners than Box2D takes are split into triangles.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    template <class F>
    static void Describe(F& f) {
        Collider2D::Describe(f);
        f.Field("points", &PolygonCollider2D::points_);
    }

  protected:
    void BuildShape(ShapeSink& sink) const override;
    const char* kindName() const override { return "PolygonCollider2D"; }

  private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
