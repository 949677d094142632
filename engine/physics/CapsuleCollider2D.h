#pragma once
// A stadium: `size` is the full width and height; the rounded ends lie along `direction`. A capsule
// shorter than it is wide becomes a circle. Box2D has no capsule, so it is a box and two circles.
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

    template <class F>
    static void Describe(F& f) {
        Collider2D::Describe(f);
        f.Field("size", &CapsuleCollider2D::size_);
        f.Field("direction", &CapsuleCollider2D::direction_);
    }

  protected:
    void BuildShape(ShapeSink& sink) const override;
    const char* kindName() const override { return "CapsuleCollider2D"; }

  private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CapsuleDirection2D, {engine::CapsuleDirection2D::Vertical, "Vertical"},
                  {engine::CapsuleDirection2D::Horizontal, "Horizontal"})
