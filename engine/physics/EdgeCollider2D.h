#pragma once
// An open chain of two-sided segments through `points` (shifted by the offset). Box2D's own chain shape
// is one-sided, so each segment is its own edge.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    template <class F>
    static void Describe(F& f) {
        Collider2D::Describe(f);
        f.Field("points", &EdgeCollider2D::points_);
    }

  protected:
    void BuildShape(ShapeSink& sink) const override;
    const char* kindName() const override { return "EdgeCollider2D"; }

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
