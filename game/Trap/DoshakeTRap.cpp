/*
 * Starts a short position tween on another object when the player touches this one. Both contact
 * handlers lead to DoShake, which can also be called by name and does nothing without a target.
 */
#include "game/Trap/DoshakeTRap.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tweens.h"
#include "game/Player/Tags.h"

namespace game {

void DoshakeTRap::OnTriggerEnter(engine::Collider2D* other) {
    if (!other->CompareTag(Tags::Player)) return;
    if (Fx_lacay) Fx_lacay->SetActive(true);
    DoShake();
}

void DoshakeTRap::OnCollisionEnter(const engine::Collision2D& collision) {
    engine::SceneObject* other = collision.gameObject();
    if (other && other->CompareTag(Tags::Player)) DoShake();
}

void DoshakeTRap::DoShake() {
    if (!shake) return;
    // Only x has a strength, so the shake is sideways; one loop plays it a single time.
    engine::Tweens::ShakePosition(shake->transform(), effectDuration, engine::Vec3{shakeStrength, 0, 0},
                                  shakeVibrato, shakeRandomness, /*snapping=*/false, /*fadeOut=*/true)
        .SetLoops(1, engine::LoopType::Restart);
}

ENGINE_REGISTER_COMPONENT(DoshakeTRap)

}  // namespace game
