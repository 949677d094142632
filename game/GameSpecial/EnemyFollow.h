#pragma once
// The steering of a bot: every `checkInterval` seconds it pushes its body toward the player, aiming high
// while far and low when close, at a speed that ramps up over two seconds. It pauses while knocked back,
// before the countdown's "GO!" and while the weapon shop is open.
// A bot template may carry its own EnemyFollow to set how the bot fights (BotTactics): going for the
// player's side away from its weapon, dodging the weapon, sliding round what stands between them and
// punching with its own strongest part. Every one of these is off at its default of 0.
#include <vector>

#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"

namespace game {

class StickMan;
class StickManPartLvBonus;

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

    engine::Ref<StickMan> playerFighter;  // whose strongest part the tactics watch
    float avoidRadius = 0;                // > 0: flank, keeping this far from the player's strongest part
    float flankBehind = 0.8f;
    float dodgeRadius = 0;  // > 0: dodge that part when it comes closer than this at `dodgeSpeed` or more
    float dodgeSpeed = 6;
    float dodgeSeconds = 0.3f;
    float dodgeCooldown = 1.5f;
    float stuckSeconds = 0;  // > 0: after this long without getting closer, a detour
    float detourSeconds = 1;
    float strikeRadius = 0;  // > 0: within this of the player, its own strongest part is pushed at them
    float strikeSpeed = 0;
    float attackSeconds = 0;  // > 0: the bot attacks this long, then stands still for `restSeconds`: the
    float restSeconds = 1;    // player's opening

    float phaseTwoBelow = 0;  // > 0: below this share of its hit points the bot fights on at `phaseTwoSpeed`
    float phaseTwoSpeed = 0;

    // Drawing back between attacks.
    bool IsResting() const { return resting_; }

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
        f.Field("avoidRadius", &EnemyFollow::avoidRadius);
        f.Field("flankBehind", &EnemyFollow::flankBehind);
        f.Field("dodgeRadius", &EnemyFollow::dodgeRadius);
        f.Field("dodgeSpeed", &EnemyFollow::dodgeSpeed);
        f.Field("dodgeSeconds", &EnemyFollow::dodgeSeconds);
        f.Field("dodgeCooldown", &EnemyFollow::dodgeCooldown);
        f.Field("stuckSeconds", &EnemyFollow::stuckSeconds);
        f.Field("detourSeconds", &EnemyFollow::detourSeconds);
        f.Field("strikeRadius", &EnemyFollow::strikeRadius);
        f.Field("strikeSpeed", &EnemyFollow::strikeSpeed);
        f.Field("attackSeconds", &EnemyFollow::attackSeconds);
        f.Field("restSeconds", &EnemyFollow::restSeconds);
        f.Field("phaseTwoBelow", &EnemyFollow::phaseTwoBelow);
        f.Field("phaseTwoSpeed", &EnemyFollow::phaseTwoSpeed);
    }

  private:
    engine::Sequence KnockBackTimeOutCO(float duration);
    // The unit direction of this push, by the tactics switched on; `aim` is the plain aim point.
    engine::Vec2 Steer(engine::Vec2 me, engine::Vec2 aim, float elapsed);
    StickManPartLvBonus* Strongest(StickMan& fighter);
    void Strike(engine::Vec2 player);

    float dodgeLeft_ = 0, dodgeWait_ = 0, detourLeft_ = 0, sinceCloser_ = 0, closest_ = 1e9f;
    int detourSide_ = 1;
    bool resting_ = false;
    bool phaseStarted_ = false;
    float phaseLeft_ = 0;
    std::vector<StickManPartLvBonus*> parts_;
    engine::Vec2 dodgeDirection_{}, detourDirection_{};

    int knockbackHandler_ = 0;
};

}  // namespace game
