#include "game/GameSpecial/MovementPlayer.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/MoveByJoyStick.h"

namespace game {

void MovementPlayer::Start() {
    rb = gameObject()->GetComponent<engine::RigidBody2D>();
}

void MovementPlayer::Update() {
    if (!rb || !rb->simulated() || LevelBonus::FightPaused()) return;
    // Per frame of game time, as the joystick: a slow motion does not multiply the push.
    const float push = moveSpeed * engine::Time::deltaTime() / MoveByJoyStick::ReferenceFrameTime;
    rb->AddVelocity(
        {engine::Input::GetAxisRaw("Horizontal") * push, engine::Input::GetAxisRaw("Vertical") * push});
}

ENGINE_REGISTER_COMPONENT(MovementPlayer)

}  // namespace game
