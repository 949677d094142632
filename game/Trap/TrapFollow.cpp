#include "game/Trap/TrapFollow.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace game {

void TrapFollow::Start() {
    if (anim) anim->SetAnimation(0, animold, true);
}

void TrapFollow::Update() {
    if (chase && player)
        Chase();
    else
        ReturnStartPoint();
    Flip();
}

void TrapFollow::Chase() {
    if (!player) return;
    // Set again while chasing, but a loop already playing is left running rather than restarted each
    // frame, which would freeze it on its first frame.
    if (anim) {
        engine::TrackEntryPtr current = anim->GetCurrent(0);
        if (!current || current->animationName() != animnew || !current->loop)
            anim->SetAnimation(0, animnew, true);
    }
    MoveTowards((player->position() + distancePlayer).xy());
}

void TrapFollow::ReturnStartPoint() {
    if (startingPoint) MoveTowards(startingPoint->position().xy());
}

void TrapFollow::MoveTowards(engine::Vec2 goal) {
    engine::Vec2 next =
        engine::Mathf::MoveTowards(transform()->position().xy(), goal, speed * engine::Time::deltaTime());
    transform()->SetPosition({next, 0});
}

void TrapFollow::Flip() {
    if (!player) return;
    // Mirrored (a half turn about y) while the player is on its left.
    bool mirrored = !(transform()->position().x < player->position().x);
    engine::Transform* parent = transform()->parent();
    transform()->SetRotation(0);
    transform()->SetLocalMirrored(mirrored != (parent && parent->mirrored()));
}

ENGINE_REGISTER_COMPONENT(TrapFollow)

}  // namespace game
