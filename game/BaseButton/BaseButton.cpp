/*
 * Plays a button's press feedback and then raises its callback. Awake connects the click to
 * ButtonClick, which chains two scale tweens, and isAnimRun guards the time between the press and
 * the end of the second one. The tween callbacks hold a Ref and test it, since the button may be
 * gone by then.
 */
#include "game/BaseButton/BaseButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/Sound/SoundManager.h"

namespace game {

void BaseButton::Awake() {
    engine::Ref<BaseButton> self = this;
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([self] {
            if (self) self->ButtonClick();
        });
}

// A screen that closes during the pulse leaves the button at rest, ready for the next press.
void BaseButton::OnDisable() {
    if (!isAnimRun) return;
    engine::Tweens::KillTarget(transform());
    transform()->SetLocalScale(restScale_);
    isAnimRun = false;
}

void BaseButton::ButtonClick() {
    if (isAnimRun) return;
    if (isSound)
        if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->mainButton);
    isAnimRun = true;
    // Read only while no pulse runs, so this is the true resting scale and repeated presses cannot
    // make the button grow.
    const engine::Vec3 s = restScale_ = transform()->localScale();
    // The default 105 gives a factor of 1.05.
    const float k = percentScale / 100;
    engine::Ref<BaseButton> self = this;
    engine::Tweens::Scale(transform(), {s.x * k, s.y * k, 0}, kHalfPulse).OnComplete([self, s] {
        if (!self) return;
        engine::Tweens::Scale(self->transform(), s, kHalfPulse).OnComplete([self] {
            if (!self) return;
            // Cleared before the callback, so an action that disables this button does not make
            // OnDisable treat the pulse as still running.
            self->isAnimRun = false;
            self->completedAnimCallback.Invoke();
        });
    });
}

ENGINE_REGISTER_COMPONENT(BaseButton)

}  // namespace game
