#pragma once
// A circle of `radius` around the offset. Under a non-uniform scale the radius follows the larger axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    template <class F>
    static void Describe(F& f) {
        Collider2D::Describe(f);
        f.Field("radius", &CircleCollider2D::radius_);
    }

  protected:
    void BuildShape(ShapeSink& sink) const override;
    const char* kindName() const override { return "CircleCollider2D"; }

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
