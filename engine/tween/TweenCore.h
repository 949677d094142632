#pragma once
// What every tween shares: its settings (delay, loops, ease, time scale, callbacks, id, target) and its
// clock. Game code never touches a core directly: the handles Tween and TweenSequence configure it, and
// TweenSystem advances it once per frame.
//
// Time: a tween first waits out its delay, then runs through `loops` passes of `duration` seconds.
// Its start values are read at that first update (after the delay), not when it is created, so a
// tween queued behind another starts from wherever the first one left its target.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class SequenceTween;

class TweenCore {
  public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, with the defaults of a new tween. Change them before the tween starts.
    float duration = 0;  // seconds of one pass
    float delay = 0;
    int loops = 1;  // passes; -1 loops forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set and not empty
    float timeScale = 1;
    bool realTime = false;  // advance by unscaled real time, unaffected by the game's time scale
    bool autoKill = true;   // killed on completion; otherwise it stays, complete, ready to Restart
    std::string id;
    const void* idPointer = nullptr;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;  // after each pass, the last one included

    // The object the tween belongs to: kill-by-target finds it, and it dies silently with it.
    void SetTarget(const Object* target);
    const Object* target() const { return target_.get(); }
    bool TargetAlive() const { return !hasTarget_ || target_.get() != nullptr; }

    bool active() const { return active_; }
    bool playing() const { return active_ && playing_ && !complete_; }
    bool complete() const { return complete_; }
    bool nested() const { return parent_ != nullptr; }
    bool started() const { return startupDone_; }
    // Duration of all passes (infinite for endless loops), delay excluded.
    double FullDuration() const;
    // Time run through all passes so far.
    double Elapsed() const { return completedLoops_ * static_cast<double>(duration) + position_; }
    // Ease applied to a fraction of one pass.
    float EasedFraction(float x) const;

    // One frame's advance of a top-level tween.
    void Update(double dt);
    // Moves to `elapsed` (all passes, delay excluded), applying values and, when `callbacks`, running
    // the pass and completion callbacks it crosses.
    void Goto(double elapsed, bool callbacks = true);
    // To the end values with OnComplete (no effect on endless loops).
    void Complete();
    // Stops the tween for good; with `complete`, completes it first. Killing inside a callback is safe.
    void Kill(bool complete = false);
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Back to the start values and playing again from the beginning.
    void Restart(bool includeDelay = true);

    // Drops callbacks and accessors once the tween is gone, so captured handles cannot keep it alive.
    virtual void Release();

  protected:
    // Reads start values; runs once, at the first Goto.
    virtual void Startup() {}
    // Applies the state that Goto just set. The default applies the position within the current pass.
    virtual void OnGoto(int previousLoops, double previousPosition, bool wasComplete, bool callbacks);
    // Applies `position` seconds into one pass, already mirrored for the backward passes of a yoyo.
    virtual void Apply(double /*position*/) {}
    // Position within the current pass as Apply wants it.
    double PassPosition() const;

    int completedLoops_ = 0;
    double position_ = 0;  // within the current pass, 0..duration
    bool complete_ = false;

  private:
    friend class SequenceTween;
    void Call(const std::function<void()>& fn);
    // Calls one of this tween's own callbacks.
    void CallSlot(std::function<void()>& slot);

    Ref<const Object> target_;
    bool hasTarget_ = false;
    bool active_ = true;
    bool playing_ = true;
    bool startupDone_ = false;
    bool delayDone_ = false;
    double elapsedDelay_ = 0;
    SequenceTween* parent_ = nullptr;
    unsigned releases_ = 0;  // counts Release calls, so CallSlot sees one made by the callback it runs
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LoopType, {engine::LoopType::Restart, "Restart"}, {engine::LoopType::Yoyo, "Yoyo"})
