#pragma once
// Moves a character on the ground plane through its character controller with the left stick (or the
// keyboard axes when `PC` is set) and turns it, smoothly, to face the right stick's direction.
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class MobileInputController;

class CharacterMovement : public engine::Component {
  public:
    float speed = 5;  // world units per second at full deflection
    float turnSmoothTime = 0.2f;
    float rotAngle = 0;
    float turnnSmoothVelocity = 0;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::SceneObject> m_inpul_left;   // carries the moving stick
    engine::Ref<engine::SceneObject> m_inpul_Right;  // carries the turning stick
    bool PC = true;
    float inputHorizontal = 0;

    void Start() override;
    void Update() override;
    // The sandbox's switch between the sticks and the keyboard; `inputLabel` (if set) names the one in use.
    void SwitchInput();
    engine::Ref<engine::Text> inputLabel;

    template <class F>
    static void Describe(F& f) {
        f.Field("speed", &CharacterMovement::speed);
        f.Field("turnSmoothTime", &CharacterMovement::turnSmoothTime);
        f.Field("m_inpul_left", &CharacterMovement::m_inpul_left);
        f.Field("m_inpul_Right", &CharacterMovement::m_inpul_Right);
        f.Field("PC", &CharacterMovement::PC);
        f.Field("inputLabel", &CharacterMovement::inputLabel);
        f.Method("SwitchInput", &CharacterMovement::SwitchInput);
    }

  private:
    static MobileInputController* Stick(const engine::Ref<engine::SceneObject>& holder);
};

}  // namespace game
