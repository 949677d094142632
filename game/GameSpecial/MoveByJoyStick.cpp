#include "game/GameSpecial/MoveByJoyStick.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Joystick.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/Player/balance.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void MoveByJoyStick::Start() {
    // A body assigned in the scene data wins over the one on this object.
    if (!rb) rb = gameObject()->GetComponent<engine::RigidBody2D>();
}

float MoveByJoyStick::AimAngle(float x, float y) {
    // A bone at rest angle a points along (sin a, -cos a).
    return std::atan2(x, -y) * 57.29578f;
}

void MoveByJoyStick::Aim(float x, float y) {
    balance* pose = gameObject()->GetComponentInParent<balance>();
    if (!pose || aimArm.empty()) return;
    if (restAngles_.empty())
        for (const Bone& b : pose->bones) restAngles_.push_back(b.restRotation);
    const bool aiming = x * x + y * y >= AimDeflection * AimDeflection;
    const float angle = aiming ? AimAngle(x, y) : 0;
    for (size_t i = 0; i < pose->bones.size() && i < restAngles_.size(); ++i) {
        Bone& b = pose->bones[i];
        bool arm = false;
        for (const auto& a : aimArm) arm = arm || (a && a.get() == b.bone.get());
        if (arm) b.restRotation = aiming ? angle : restAngles_[i];
    }
}

void MoveByJoyStick::Update() {
    if (!GameSpecial::IsGameReady()) return;
    GameController* game = GameController::instance.get();
    if (game && game->CurrentLevelBonus && game->CurrentLevelBonus->IsWin()) return;
    const float dt = engine::Time::deltaTime();
    if (runTimeSpeed < speed) {
        runTimeSpeed += dt * speed * 0.5f;
        if (runTimeSpeed >= speed) runTimeSpeed = speed;
    }
    UIController* ui = UIController::instance.get();
    engine::Joystick* stick = ui && ui->gameSpecial ? ui->gameSpecial->joystick.get() : nullptr;
    // A body still outside the simulation would keep the pushes and leap when it wakes.
    if (!stick || !rb || !rb->simulated()) return;
    // The push is per frame of game time: a slow motion slows the steering with everything else instead of
    // multiplying it.
    const float push = runTimeSpeed * dt / ReferenceFrameTime;
    Aim(stick->Horizontal(), stick->Vertical());
    rb->AddVelocity({stick->Horizontal() * push, stick->Vertical() * push});
}

ENGINE_REGISTER_COMPONENT(MoveByJoyStick)

}  // namespace game
