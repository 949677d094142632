// The fight held still under a full-screen ad or a popup. The world's time runs on for the screens over it
// (their fades, coin flights and the ad's own countdown), so the fight stops itself: its bodies sleep with
// their motion remembered, steering reads the pause through GameSpecial::IsGameReady, and its timed steps
// count fight time.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/Player/balance.h"

namespace game {

void LevelBonus::Hold(engine::RigidBody2D* body) {
    if (!body || !body->simulated() || !body->IsAwake()) return;
    auto held =
        std::find_if(held_.begin(), held_.end(), [body](const HeldBody& h) { return h.body.get() == body; });
    if (held == held_.end()) held_.push_back({body, body->velocity(), body->angularVelocity()});
    body->Sleep();
}

void LevelBonus::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        held_.clear();
        // The ragdolls' balance turns their bones every frame, which would wake them.
        heldBalances_.clear();
        for (balance* b : gameObject()->GetComponentsInChildren<balance>())
            if (b->enabled()) {
                b->SetEnabled(false);
                heldBalances_.emplace_back(b);
            }
        HoldAll();
        return;
    }
    for (auto& b : heldBalances_)
        if (b) b->SetEnabled(true);
    heldBalances_.clear();
    for (HeldBody& held : held_) {
        engine::RigidBody2D* body = held.body.get();
        if (!body || !body->simulated()) continue;
        body->WakeUp();
        body->SetVelocity(held.velocity);
        body->SetAngularVelocity(held.angularVelocity);
    }
    held_.clear();
}

void LevelBonus::KeepPaused() {
    if (!paused_) return;
    pausedSeconds_ += engine::Time::deltaTime();
    HoldAll();
}

// Right before every physics step too: whatever a frame's steps woke (a posed part wakes the parts
// jointed to it) must not move in the step.
void LevelBonus::FixedUpdate() {
    if (paused_) HoldAll();
}

void LevelBonus::HoldAll() {
    scratchBodies_.clear();
    gameObject()->GetComponentsInChildren(scratchBodies_);
    for (engine::RigidBody2D* body : scratchBodies_) Hold(body);
}

bool LevelBonus::FightPaused() {
    GameController* game = GameController::instance.get();
    return game && game->CurrentLevelBonus && game->CurrentLevelBonus->IsPaused();
}

engine::WaitUntil LevelBonus::FightSeconds(float seconds) {
    // A plain game-time wait (it ends on the very frame a plain wait would) counted on game time less the
    // time fights spent paused.
    const double end = engine::Time::timeAsDouble() - pausedSeconds_ + seconds;
    const long frame = engine::Time::frameCount();
    return engine::WaitUntil{[end, frame] {
        return engine::Time::frameCount() > frame && engine::Time::timeAsDouble() - pausedSeconds_ >= end;
    }};
}

}  // namespace game
