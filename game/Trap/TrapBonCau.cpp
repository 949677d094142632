/*
 * Switches on the water object when something tagged Player arrives, either through a trigger or
 * by solid contact. Both callbacks end in ShowWater, and nothing here switches the water off
 * again.
 */
#include "game/Trap/TrapBonCau.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/Player/Tags.h"

namespace game {

void TrapBonCau::OnTriggerEnter(engine::Collider2D* other) {
    if (other->CompareTag(Tags::Player)) ShowWater();
}

void TrapBonCau::OnCollisionEnter(const engine::Collision2D& collision) {
    engine::SceneObject* other = collision.gameObject();
    if (other && other->CompareTag(Tags::Player)) ShowWater();
}

void TrapBonCau::ShowWater() {
    if (WaterBonCau) WaterBonCau->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(TrapBonCau)

}  // namespace game
