#pragma once
// A shrinking zone: whatever enters its trigger (ragdoll parts, hazards, cars) shrinks by
// `scaleReductionRate` per second on every axis and is switched off once an axis reaches zero. Shrunk
// objects stay listed, at zero scale.
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace game {

class scaleOncollision : public engine::Component {
  public:
    float scaleReductionRate = 0.1f;
    std::vector<engine::Ref<engine::Transform>> collidingObjects;

    void OnTriggerEnter(engine::Collider2D* other) override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("scaleReductionRate", &scaleOncollision::scaleReductionRate);
        f.Field("collidingObjects", &scaleOncollision::collidingObjects);
    }
};

}  // namespace game
