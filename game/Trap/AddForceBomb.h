#pragma once
// A blast that throws bodies about: the first ragdoll part to enter its trigger sets it off, once. Every
// body within `implosionRadius` gets an impulse away from the centre and, for the next physics step, a
// stronger pull back toward it, both fading with distance.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class AddForceBomb : public engine::Component {
  public:
    float implosionForce = 10;
    float implosionRadius = 5;
    float upwardsModifier = 150;  // the pull, as a multiple of the push
    bool bomb = true;             // not exploded yet

    void Implode();

    void OnTriggerEnter(engine::Collider2D* other) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("implosionForce", &AddForceBomb::implosionForce);
        f.Field("implosionRadius", &AddForceBomb::implosionRadius);
        f.Field("upwardsModifier", &AddForceBomb::upwardsModifier);
        f.Field("bomb", &AddForceBomb::bomb);
        f.Method("Implode", &AddForceBomb::Implode);
    }
};

}  // namespace game
