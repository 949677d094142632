/*
 * Turns the stick's deflection into velocity on the player's body, gated by GameReady, a won fight
 * and the body's simulation. The speed ramp comes before the last gate, so it already climbs
 * during the second between "GO!" and the fighters' activation.
 */
#include "game/GameSpecial/MoveByJoyStick.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Joystick.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void MoveByJoyStick::Start() {
    // A body assigned in the scene data wins over the one on this object.
    if (!rb) rb = gameObject()->GetComponent<engine::RigidBody2D>();
}

void MoveByJoyStick::Update() {
    if (!GameSpecial::IsGameReady()) return;
    GameController* game = GameController::instance.get();
    if (game && game->CurrentLevelBonus && game->CurrentLevelBonus->IsWin()) return;
    const float dt = engine::Time::deltaTime();
    if (runTimeSpeed < speed) {
        // With speed 4 this adds 2 per second, reaching 4 after two seconds.
        runTimeSpeed += dt * speed * 0.5f;
        if (runTimeSpeed >= speed) runTimeSpeed = speed;
    }
    UIController* ui = UIController::instance.get();
    engine::Joystick* stick = ui && ui->gameSpecial ? ui->gameSpecial->joystick.get() : nullptr;
    // A body still outside the simulation would keep the pushes and leap when it wakes.
    if (!stick || !rb || !rb->simulated()) return;
    rb->AddVelocity({stick->Horizontal() * runTimeSpeed, stick->Vertical() * runTimeSpeed});
}

ENGINE_REGISTER_COMPONENT(MoveByJoyStick)

}  // namespace game
