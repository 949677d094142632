/*
 * Adds a size to Collider2D and supplies its shape; SetSize also rebuilds.
 */
#pragma once
// A rectangle of `size` centred on the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

    template <class F>
    static void Describe(F& f) {
        Collider2D::Describe(f);
        // Hands over the member itself, so a write through it skips SetSize and its Rebuild.
        f.Field("size", &BoxCollider2D::size_);
    }

  protected:
    void BuildShape(ShapeSink& sink) const override;
    const char* kindName() const override { return "BoxCollider2D"; }

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
