/*
 * Sends a static shake request to the instance that woke last, which runs one position tween at a
 * time and puts its object back when the tween completes.
 */
#include "game/Camera/ShakeSceneObject.h"

#include "engine/tween/Tweens.h"

namespace game {

void ShakeSceneObject::Awake() {
    instance = this;
    initialPosition = transform()->position();
}

void ShakeSceneObject::Shake(float duration, float strength) {
    if (instance) instance->OnShake(duration, strength);
}

void ShakeSceneObject::OnShake(float duration, float strength) {
    if (isShaking) return;
    isShaking = true;
    // The callback keeps a Ref and tests it, because the tween may complete after the component is
    // gone.
    engine::Ref<ShakeSceneObject> self = this;
    shakeTween = engine::Tweens::ShakePosition(transform(), duration, strength, Vibrato, Randomness,
                                               /*snapping=*/false, /*fadeOut=*/true)
                     .OnComplete([self] {
                         if (!self) return;
                         self->transform()->SetPosition(self->initialPosition);
                         self->isShaking = false;
                     });
}

ENGINE_REGISTER_COMPONENT(ShakeSceneObject)

}  // namespace game
