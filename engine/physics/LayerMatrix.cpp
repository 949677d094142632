/*
 * Answers Box2D's pair filter from one 32-bit mask per layer; every pair collides until switched
 * off.
 */
#include "engine/physics/LayerMatrix.h"

#include <box2d/b2_fixture.h>

#include <cassert>

#include "engine/physics/Collider2D.h"

namespace engine {

LayerMatrix::LayerMatrix() {
    for (uint32_t& m : masks_) m = 0xFFFFFFFFu;
}

void LayerMatrix::SetCollision(int a, int b, bool collide) {
    assert(a >= 0 && a < kLayers && b >= 0 && b < kLayers);
    // Both rows change, keeping the matrix symmetric: (2, 5, false) clears bit 5 of masks_[2] and
    // bit 2 of masks_[5].
    if (collide) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}

bool LayerMatrix::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    // A fixture without a collider has no layer, so it collides with everything.
    if (!Collider2D::FromFixture(fixtureA) || !Collider2D::FromFixture(fixtureB)) return true;
    return Collides(Collider2D::LayerOfFixture(fixtureA), Collider2D::LayerOfFixture(fixtureB));
}

}  // namespace engine
