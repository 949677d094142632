#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void TweenCore::SetTarget(const Object* target) {
    target_ = target;
    // Tells a tween that never had a target from one whose target has died, since target_ reads
    // null in both cases.
    hasTarget_ = target != nullptr;
}

double TweenCore::FullDuration() const {
    if (loops < 0 && duration > 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(loops, 1);
}

float TweenCore::EasedFraction(float x) const {
    if (curve && !curve->empty()) return curve->Evaluate(x * curve->Duration());
    return EaseValue(ease, x, overshoot);
}

// With yoyo passes of 1 second, elapsed 1.25 means one completed pass and position 0.25, applied
// as 0.75. Finished after two passes, the count is 2 and the position 1, which gives 0, the start
// value.
double TweenCore::PassPosition() const {
    // A finished pass sits at position == duration with completedLoops already counting it.
    bool backward = loopType == LoopType::Yoyo &&
                    (position_ < duration ? completedLoops_ % 2 != 0 : completedLoops_ % 2 == 0);
    return backward ? duration - position_ : position_;
}

void TweenCore::Call(const std::function<void()>& fn) {
    if (!fn) return;
    // A copy, so a callback that replaces or releases its own slot does not pull the code from under itself.
    std::function<void()> copy = fn;
    copy();
}

void TweenCore::CallSlot(std::function<void()>& slot) {
    if (!slot) return;
    // Moved out while it runs (a move, where a copy would allocate every loop), so a callback that
    // replaces or releases its own slot does not pull the code from under itself; put back unless it did.
    const unsigned releases = releases_;
    std::function<void()> running = std::move(slot);
    slot = nullptr;
    running();
    if (!slot && releases_ == releases) slot = std::move(running);
}

void TweenCore::Update(double dt) {
    if (!active_) return;
    // Paused and finished tweens die with their target too, so none lingers for a target that is gone.
    if (!TargetAlive()) {
        active_ = false;
        return;
    }
    if (!playing_ || complete_) return;
    if (!delayDone_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ < delay) return;
        // The overshoot is carried into the first pass: with a delay of 0.5, 0.48 already waited
        // and a frame of 0.05, the tween starts 0.03 in.
        dt = elapsedDelay_ - delay;
        elapsedDelay_ = delay;
        delayDone_ = true;
    }
    Goto(Elapsed() + dt);
}

void TweenCore::Goto(double elapsed, bool callbacks) {
    if (!startupDone_) {
        startupDone_ = true;
        Startup();
    }
    int previousLoops = completedLoops_;
    double previousPosition = position_;
    bool wasComplete = complete_;
    if (duration <= 0 || (loops > 0 && elapsed >= FullDuration())) {
        completedLoops_ = std::max(loops, 1);
        position_ = duration;
        complete_ = true;
    } else {
        elapsed = std::max(elapsed, 0.0);
        completedLoops_ = static_cast<int>(std::floor(elapsed / duration));
        position_ = std::min(elapsed - completedLoops_ * static_cast<double>(duration), double(duration));
        complete_ = false;
    }
    OnGoto(previousLoops, previousPosition, wasComplete, callbacks);
    if (!callbacks) return;
    for (int i = previousLoops; i < completedLoops_ && active_; ++i) CallSlot(onStepComplete);
    if (complete_ && !wasComplete && active_) {
        CallSlot(onComplete);
        // The callback may have restarted it.
        if (complete_ && autoKill && !parent_) active_ = false;
    }
}

void TweenCore::OnGoto(int, double, bool, bool) {
    Apply(PassPosition());
}

void TweenCore::Complete() {
    if (!active_ || complete_ || loops < 0 || parent_) return;
    if (!TargetAlive()) {
        active_ = false;
        return;
    }
    delayDone_ = true;
    Goto(FullDuration());
}

void TweenCore::Kill(bool complete) {
    if (!active_ || parent_) return;
    if (complete) Complete();
    active_ = false;
}

void TweenCore::Restart(bool includeDelay) {
    if (!active_ || parent_) return;
    if (!TargetAlive()) {
        active_ = false;
        return;
    }
    // Puts the start values back silently. A zero-length tween comes out of this Goto marked
    // complete, so the flags are reset after it. A tween that has not started is left alone, so
    // its start values are still read at its first Goto.
    if (startupDone_) Goto(0, false);
    completedLoops_ = 0;
    position_ = 0;
    complete_ = false;
    elapsedDelay_ = 0;
    delayDone_ = !includeDelay || delay <= 0;
    playing_ = true;
}

void TweenCore::Release() {
    ++releases_;
    onComplete = nullptr;
    onStepComplete = nullptr;
    curve.reset();
}

}  // namespace engine
