/*
 * Runs a chain of callbacks: the delayed start calls Move, the tween's completion calls OnArrived,
 * and that either rewinds and calls Move again or ends the run by halting the listed animations.
 */
#include "game/Trap/MoveTrap/MoveObj.h"

#include "engine/tween/Tweens.h"
#include "game/GameController/TaskUtil.h"

namespace game {

void MoveObj::Start() {
    TaskUtil::Delay(
        this, [this] { Move(); }, delay);
}

void MoveObj::Move() {
    if (!pos2) return;
    // The tween belongs to this object's transform, so it cannot outlive the component.
    engine::Tweens::Move(transform(), pos2->position(), duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { OnArrived(); });
}

void MoveObj::ResetPos() {
    if (pos1) transform()->SetPosition(pos1->position());
}

void MoveObj::OnArrived() {
    if (loop) {
        // The jump must come first, because Move glides from the current position.
        ResetPos();
        Move();
        return;
    }
    for (auto& animation : listAnimStopWhenPassToTarget)
        if (animation) animation->timeScale = 0;
}

ENGINE_REGISTER_COMPONENT(MoveObj)

}  // namespace game
