#pragma once
// The steering of a bot: every `checkInterval` seconds it pushes its body toward the player, aiming high
// while far and low when close, at a speed that ramps up over two seconds. It pauses while knocked back,
// before the countdown's "GO!" and while the weapon shop is open.
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"

namespace game {

class EnemyFollow : public engine::Component {
  public:
    engine::Ref<engine::Transform> playerTop;
    engine::Ref<engine::Transform> playerBody;
    engine::Ref<engine::Transform> playerBottom;
    engine::Ref<engine::Transform> currentTaget;
    float changeTargetRadius = 2;
    float speed = 9;
    float runTimeSpeed = 0;
    float checkInterval = 0.05f;
    float checkTimer = 0;
    engine::Ref<engine::RigidBody2D> rb;
    bool isKnockingBack = false;
    bool isOpenUi = false;
    engine::SequenceHandle knockBackCO;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void KnockBackTimeOut(float duration);

    template <class F>
    static void Describe(F& f) {
        f.Field("changeTargetRadius", &EnemyFollow::changeTargetRadius);
        f.Field("speed", &EnemyFollow::speed);
        f.Field("checkInterval", &EnemyFollow::checkInterval);
    }

  private:
    engine::Sequence KnockBackTimeOutCO(float duration);

    int knockbackHandler_ = 0;
};

}  // namespace game
