#pragma once
// Drives the player fighter's body from the fight screen's joystick once the countdown has said "GO!":
// each frame the stick's direction times a speed that ramps up over two seconds is added to the body's
// velocity, `speed` being the push of one frame of 1/60 s of game time (a longer or slower frame pushes
// in proportion). The bones of `aimArm` (the weapon arm) point where the stick points while it is pushed,
// as the ragdoll's balance turns them toward their rest angles: the weapon leads the way it is steered.
#include <vector>

#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class MoveByJoyStick : public engine::Component {
  public:
    static constexpr float ReferenceFrameTime = 1.f / 60.f;

    float speed = 1;
    float runTimeSpeed = 0;
    engine::Ref<engine::RigidBody2D> rb;
    std::vector<engine::Ref<engine::RigidBody2D>> aimArm;
    static constexpr float AimDeflection = 0.3f;  // the stick pushed at least this far aims the arm

    // The rest angle (degrees, a hanging bone being 0) that points a bone along the stick's direction.
    static float AimAngle(float x, float y);

    void Start() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("speed", &MoveByJoyStick::speed);
        f.Field("rb", &MoveByJoyStick::rb);
        f.Field("aimArm", &MoveByJoyStick::aimArm);
    }

  private:
    void Aim(float x, float y);

    std::vector<float> restAngles_;  // the arm's own rest angles, kept while it aims
};

}  // namespace game
