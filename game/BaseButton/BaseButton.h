#pragma once
// Press feedback of the game's buttons: a click sound and a quick pulse of the button's scale, then the
// button's own action. A press while the pulse runs is ignored, so the action runs once per pulse.
#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Event.h"

namespace game {

class BaseButton : public engine::Component {
  public:
    static constexpr float kHalfPulse = 0.05f;

    float percentScale = 105;  // size of the pulse in percent of the current scale
    bool isSound = true;
    engine::Event completedAnimCallback;  // what the button does, after the pulse
    bool isAnimRun = false;

    // Pressing the Button on this object runs ButtonClick.
    void ButtonClick();

    void Awake() override;
    void OnDisable() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("percentScale", &BaseButton::percentScale);
        f.Field("isSound", &BaseButton::isSound);
        f.Field("completedAnimCallback", &BaseButton::completedAnimCallback);
        f.Method("ButtonClick", &BaseButton::ButtonClick);
    }

  private:
    engine::Vec3 restScale_{1, 1, 1};
};

}  // namespace game
