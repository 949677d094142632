/*
 * Loops an idle animation until a collider tagged Player enters, then swaps the intact object for
 * the blast objects. The boom flag keeps the sound and animation from repeating.
 */
#include "game/Trap/TrapBoom.h"

#include "engine/physics/Collider2D.h"
#include "game/Player/Tags.h"

namespace game {

void TrapBoom::Start() {
    // Replaces any value boomclip already held, so only a source on this object is used.
    boomclip = gameObject()->GetComponent<engine::AudioSource>();
    if (amin) amin->SetAnimation(0, animOld, true);
}

void TrapBoom::OnTriggerEnter(engine::Collider2D* other) {
    if (!other->CompareTag(Tags::Player)) return;
    if (boom && boomclip) {
        boomclip->Play();
        if (amin) amin->SetAnimation(0, animNew, false);
        boom = false;
    }
    for (auto& shown : BoomFxShow)
        if (shown) shown->SetActive(true);
    if (BoomFxHide) BoomFxHide->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(TrapBoom)

}  // namespace game
