/*
 * Finds the body on its own object at start, then turns raw axis input into velocity each frame.
 */
#include "game/GameSpecial/MovementPlayer.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSpecial/LevelBonus.h"

namespace game {

void MovementPlayer::Start() {
    rb = gameObject()->GetComponent<engine::RigidBody2D>();
}

void MovementPlayer::Update() {
    // A push during a pause could wake a body the level holds asleep.
    if (!rb || !rb->simulated() || LevelBonus::FightPaused()) return;
    rb->AddVelocity({engine::Input::GetAxisRaw("Horizontal") * moveSpeed,
                     engine::Input::GetAxisRaw("Vertical") * moveSpeed});
}

ENGINE_REGISTER_COMPONENT(MovementPlayer)

}  // namespace game
