/*
 * Swaps the active state of two objects on contact with fire; either may be unset, and nothing
 * here swaps them back.
 */
#include "game/Trap/ChangeTagTrap.h"

#include "engine/physics/Collider2D.h"
#include "game/Player/Tags.h"

namespace game {

void ChangeTagTrap::OnTriggerEnter(engine::Collider2D* other) {
    if (!other->CompareTag(Tags::Fire)) return;
    if (trapShow) trapShow->SetActive(true);
    if (trapHide) trapHide->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ChangeTagTrap)

}  // namespace game
