/*
 * Turns the player's entering and leaving into one chase flag written to every listed chaser. No
 * parts are counted, so the latest event decides.
 */
#include "game/Trap/ChaseControlTrap.h"

#include "engine/physics/Collider2D.h"
#include "game/Player/Tags.h"

namespace game {

void ChaseControlTrap::OnTriggerEnter(engine::Collider2D* other) {
    if (other->CompareTag(Tags::Player)) SetChase(true);
}

void ChaseControlTrap::OnTriggerExit(engine::Collider2D* other) {
    if (other->CompareTag(Tags::Player)) SetChase(false);
}

void ChaseControlTrap::SetChase(bool chase) {
    for (auto& enemy : enemyArray)
        if (enemy) enemy->chase = chase;
}

ENGINE_REGISTER_COMPONENT(ChaseControlTrap)

}  // namespace game
