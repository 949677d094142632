/*
 * Splits an effect's restart in two: OnEnable clears old particles and starts the return timer,
 * and the next Update plays them.
 */
#include "game/GameSpecial/PooledEffect.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/Utils/_ObjectPooling/ObjectPoolManager.h"

namespace game {

void PooledEffect::OnEnable() {
    pendingPlay = true;
    for (engine::ParticleEffect* fx : gameObject()->GetComponentsInChildren<engine::ParticleEffect>())
        fx->Clear();
    // The timer may fire after the object is destroyed, so it holds a Ref instead of a raw
    // pointer.
    engine::Ref<engine::SceneObject> self = gameObject();
    Delay(seconds, [self] {
        if (!self) return;
        GameController* game = GameController::instance.get();
        if (game && game->PoolManager)
            game->PoolManager->DespawnObject(self.get());
        else
            self->SetActive(false);
    });
}

void PooledEffect::Update() {
    if (!pendingPlay) return;
    // Lowered before playing, so the particles start once per enabling and not every frame.
    pendingPlay = false;
    for (engine::ParticleEffect* fx : gameObject()->GetComponentsInChildren<engine::ParticleEffect>())
        fx->Play();
}

ENGINE_REGISTER_COMPONENT(PooledEffect)

}  // namespace game
