/*
 * Pushes a bot toward the player in small steps and holds it back after a knock. Update builds up
 * the speed, picks a target and adds velocity to the body found in Start. A shared knockback
 * event, subscribed to while the component is enabled, raises isKnockingBack, and a timed sequence
 * lowers it again.
 */
#include "game/GameSpecial/EnemyFollow.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/StickManPartLvBonus.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void EnemyFollow::OnEnable() {
    // Zero means not subscribed, so a repeated enable adds no second handler.
    if (knockbackHandler_ != 0) return;
    engine::Ref<EnemyFollow> self = this;
    knockbackHandler_ = StickManPartLvBonus::OnKnockback.Add([self](float duration) {
        if (self) self->KnockBackTimeOut(duration);
    });
}

void EnemyFollow::OnDisable() {
    if (knockbackHandler_ != 0) StickManPartLvBonus::OnKnockback.Remove(knockbackHandler_);
    knockbackHandler_ = 0;
}

void EnemyFollow::Start() {
    rb = gameObject()->GetComponent<engine::RigidBody2D>();
}

void EnemyFollow::Update() {
    if (isKnockingBack || isOpenUi || !GameSpecial::IsGameReady()) return;
    const float dt = engine::Time::deltaTime();
    checkTimer += dt;
    if (runTimeSpeed < speed) {
        // Half of `speed` is gained per second: with 9 that is 4.5, reaching 9 after two seconds.
        runTimeSpeed += dt * speed * 0.5f;
        if (runTimeSpeed >= speed) runTimeSpeed = speed;
    }
    if (checkTimer < checkInterval) return;
    checkTimer = 0;
    // A bot still outside the simulation would keep the pushes and leap when it wakes.
    if (!playerBody || !rb || !rb->simulated()) return;
    engine::Vec3 me = transform()->position();
    engine::Vec3 body = playerBody->position();
    const float dx = body.x - me.x, dy = body.y - me.y;
    currentTaget = std::sqrt(dx * dx + dy * dy) > changeTargetRadius ? playerTop : playerBottom;
    if (!currentTaget) return;
    engine::Vec3 aim = currentTaget->position();
    const float ax = aim.x - me.x, ay = aim.y - me.y;
    const float length = std::sqrt(ax * ax + ay * ay);
    // On top of the target there is no direction, and dividing by the length would fail.
    if (length <= 0.00001f) return;
    rb->AddVelocity({ax / length * runTimeSpeed, ay / length * runTimeSpeed});
}

void EnemyFollow::KnockBackTimeOut(float duration) {
    // The earlier wait is stopped first, or it would end the new pause too soon.
    if (knockBackCO) StopSequence(knockBackCO);
    isKnockingBack = true;
    knockBackCO = StartSequence(KnockBackTimeOutCO(duration));
}

engine::Sequence EnemyFollow::KnockBackTimeOutCO(float duration) {
    co_await engine::WaitSeconds{duration};
    isKnockingBack = false;
    knockBackCO = {};
}

ENGINE_REGISTER_COMPONENT(EnemyFollow)

}  // namespace game
