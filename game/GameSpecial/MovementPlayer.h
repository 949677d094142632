#pragma once
// Drives a body from the keyboard's "Horizontal" and "Vertical" axes, adding to its velocity every frame.
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class MovementPlayer : public engine::Component {
  public:
    float moveSpeed = 5;
    engine::Ref<engine::RigidBody2D> rb;

    void Start() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("moveSpeed", &MovementPlayer::moveSpeed);
    }
};

}  // namespace game
