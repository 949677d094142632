/*
 * Reads the chosen input each frame, moves the character controller along world axes, then eases
 * its yaw toward the right stick. Moving and turning are independent, so the character can walk
 * one way and face another.
 */
#include "game/JoyTick/CharacterMovement.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "game/JoyTick/MobileInputController.h"

namespace game {

MobileInputController* CharacterMovement::Stick(const engine::Ref<engine::SceneObject>& holder) {
    return holder ? holder->GetComponent<MobileInputController>() : nullptr;
}

void CharacterMovement::Start() {
    controller = gameObject()->GetComponent<engine::CharacterController>();
}

void CharacterMovement::SwitchInput() {
    PC = !PC;
    if (inputLabel) inputLabel->SetText(PC ? "KEYBOARD" : "STICKS");
}

void CharacterMovement::Update() {
    inputHorizontal = engine::Input::GetAxisRaw("Vertical");
    float h = 0, v = 0;
    if (PC) {
        h = engine::Input::GetAxisRaw("Horizontal");
        v = engine::Input::GetAxisRaw("Vertical");
    } else if (MobileInputController* left = Stick(m_inpul_left)) {
        h = left->Horizontal;
        v = left->Vertical;
    }
    const float dt = engine::Time::deltaTime();
    // World forward is (0, 0, 1), world right (1, 0, 0).
    if (controller) controller->Move({h * dt * speed, 0, v * dt * speed});

    MobileInputController* right = Stick(m_inpul_Right);
    if (!right || right->Horizontal == 0 || right->Vertical == 0 || !controller) return;
    // With x as the first argument the angle is measured from world forward toward right, so (1,
    // 1) gives 45 degrees.
    rotAngle = std::atan2(right->Horizontal, right->Vertical) * engine::Mathf::Rad2Deg;
    const float heading = controller->yaw();
    const float d = engine::Mathf::DeltaAngle(heading, rotAngle);
    // Aiming at heading + d takes the short way round: from 350 to 10 degrees, d is 20 and the
    // target 370.
    const float yaw = engine::Mathf::SmoothDamp(heading, heading + d, turnnSmoothVelocity, turnSmoothTime,
                                                engine::Mathf::Infinity, dt);
    controller->SetYaw(yaw);
}

ENGINE_REGISTER_COMPONENT(CharacterMovement)

}  // namespace game
