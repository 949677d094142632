/*
 * Moves an object once, with one flag as its memory.
 */
#include "game/Trap/TrapSwichPos.h"

#include "engine/physics/Collider2D.h"
#include "game/Player/Tags.h"

namespace game {

void TrapSwichPos::OnTriggerEnter(engine::Collider2D* other) {
    if (!isSwich || !other->CompareTag(Tags::Player)) return;
    // Cleared before the refs are tested, so a touch uses up the move even if one is unset.
    isSwich = false;
    if (SwichPos && target) SwichPos->transform()->SetPosition(target->position());
}

ENGINE_REGISTER_COMPONENT(TrapSwichPos)

}  // namespace game
