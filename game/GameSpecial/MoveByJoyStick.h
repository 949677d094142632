#pragma once
// Drives the player fighter's body from the fight screen's joystick once the countdown has said "GO!":
// each frame the stick's direction times a speed that ramps up over two seconds is added to the body's
// velocity.
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class MoveByJoyStick : public engine::Component {
  public:
    float speed = 1;
    float runTimeSpeed = 0;
    engine::Ref<engine::RigidBody2D> rb;

    void Start() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("speed", &MoveByJoyStick::speed);
        f.Field("rb", &MoveByJoyStick::rb);
    }
};

}  // namespace game
