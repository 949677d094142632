/*
 * Loops an idle animation until a collision with an accepted tag, then swaps the hidden and shown
 * objects. The boom flag limits the sound and animation to one playing.
 */
#include "game/Trap/TrapGlass.h"

#include "engine/physics/Collision2D.h"
#include "game/Player/Tags.h"

namespace game {

void TrapGlass::Start() {
    if (amin) amin->SetAnimation(0, animOld, true);
}

void TrapGlass::OnCollisionEnter(const engine::Collision2D& collision) {
    engine::SceneObject* other = collision.gameObject();
    if (!other) return;
    if (!other->CompareTag(Tags::Trap) && !other->CompareTag(Tags::Die) && !other->CompareTag(Tags::Heo))
        return;
    for (auto& hidden : Hide)
        if (hidden) hidden->SetActive(false);
    for (auto& shown : Show)
        if (shown) shown->SetActive(true);
    // The swap above runs on every accepted hit; the first one clears the flag even if the sound
    // or animation is unset.
    if (!boom) return;
    if (audioSource) audioSource->Play();
    if (amin) amin->SetAnimation(0, animNew, false);
    boom = false;
}

ENGINE_REGISTER_COMPONENT(TrapGlass)

}  // namespace game
