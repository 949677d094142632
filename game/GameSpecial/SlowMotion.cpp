/*
 * Keeps one slow motion for the whole game in static state: Start claims it, and End, reached by
 * timer or EndNow, releases it.
 */
#include "game/GameSpecial/SlowMotion.h"

#include "game/GameController/GameController.h"
#include "game/GameSpecial/LevelBonus.h"

namespace game {

void SlowMotion::Start(engine::Component* fallbackHost, std::function<void(bool)> changed) {
    // With the host gone its timer is lost, so a new start is allowed even though running_ is
    // still true.
    if (running_ && host_) return;
    engine::Component* host = GameController::instance.get();
    if (!host) host = fallbackHost;
    if (!host) return;
    running_ = true;
    host_ = host;
    const int generation = ++generation_;
    changed_ = std::move(changed);
    LevelBonus::SetTimeScale(LevelBonus::SlowTimeScale);
    if (changed_) changed_(true);
    host->Delay(
        LevelBonus::SlowRealSeconds, [generation] { End(generation); }, true);
}

void SlowMotion::EndNow() {
    if (running_) End(generation_);
}

void SlowMotion::End(int generation) {
    // A late timer from an ended motion carries an older number: End(1) does nothing once motion 2
    // has begun.
    if (!running_ || generation != generation_) return;
    running_ = false;
    LevelBonus::SetTimeScale(1);
    // Moved out first, so a callback that starts a new slow motion keeps its own handler.
    auto changed = std::move(changed_);
    changed_ = nullptr;
    if (changed) changed(false);
}

}  // namespace game
