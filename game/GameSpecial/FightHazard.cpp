/*
 * Turns contact with a fighter's part into damage events for that fighter's side. Collision and
 * trigger callbacks, on entry and while contact lasts, all lead to Hurt, which filters the touch
 * and applies a separate cooldown per side. The damage itself is left to the handlers of
 * StickManPartLvBonus's static events.
 */
#include "game/GameSpecial/FightHazard.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/StickManPartLvBonus.h"
#include "game/Player/Tags.h"

namespace game {

void FightHazard::OnCollisionEnter(const engine::Collision2D& collision) {
    Hurt(collision.gameObject());
}

void FightHazard::OnCollisionStay(const engine::Collision2D& collision) {
    Hurt(collision.gameObject());
}

void FightHazard::OnTriggerEnter(engine::Collider2D* other) {
    Hurt(other ? other->gameObject() : nullptr);
}

void FightHazard::OnTriggerStay(engine::Collider2D* other) {
    Hurt(other ? other->gameObject() : nullptr);
}

void FightHazard::Hurt(engine::SceneObject* other) {
    if (!other || damage <= 0 || !other->GetComponent<StickManPartLvBonus>()) return;
    GameController* game = GameController::instance.get();
    LevelBonus* level = game ? game->CurrentLevelBonus.get() : nullptr;
    // A decided fight takes no more damage, so the trap cannot act on the loser or winner behind
    // the result.
    if (level && (level->IsWin() || level->IsLose())) return;
    const double now = engine::Time::timeAsDouble();
    const bool player = other->tag() == Tags::StickMan;
    if (!player && other->tag() != Tags::StickManAi) return;
    // One time per side, not per part: several parts touching together hurt once. With `every` at
    // 0.6, touches at 0, 0.3 and 0.7 s hurt at 0 and 0.7. The start value of -1e9 lets the first
    // touch through.
    double& last = player ? playerHurtAt_ : botHurtAt_;
    if (now - last < every) return;
    last = now;
    auto& side = player ? StickManPartLvBonus::OnDealDmgPlayer : StickManPartLvBonus::OnDealDmgBot;
    if (side.HasHandlers()) side.Raise(damage);
}

ENGINE_REGISTER_COMPONENT(FightHazard)

}  // namespace game
