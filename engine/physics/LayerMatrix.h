#pragma once
// Which layers (0-31, the scene object's layer) collide with which. Box2D's own filter bits are 16 wide,
// so the world consults this matrix from a contact filter instead.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>

namespace engine {

class LayerMatrix : public b2ContactFilter {
  public:
    static constexpr int kLayers = 32;
    LayerMatrix();

    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const { return (masks_[a & 31] >> (b & 31)) & 1u; }
    // The layers a collider on `layer` collides with.
    uint32_t MaskOf(int layer) const { return masks_[layer & 31]; }

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

  private:
    uint32_t masks_[kLayers];
};

}  // namespace engine
