#include "game/Trap/ChangeTagTrap.h"

#include "engine/physics/Collider2D.h"
#include "game/Trap/TrapTags.h"

namespace game {

void ChangeTagTrap::OnTriggerEnter(engine::Collider2D* other) {
    if (!other->CompareTag(TrapTags::Fire)) return;
    if (trapShow) trapShow->SetActive(true);
    if (trapHide) trapHide->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ChangeTagTrap)

}  // namespace game
