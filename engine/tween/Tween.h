#pragma once
// Handle to a tween (see Tweens for the ways to make one). Cheap to copy; stays valid after the tween is
// gone, when every call does nothing and IsActive() is false.
//
//   Tweens::Scale(t, 1, 0.6f).SetEase(Ease::OutBack).OnComplete([t] { Tweens::Scale(t, 0, 0.3f); });
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Settings, for a tween that has not started yet; each returns the handle for chaining.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // -1 loops forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetId(const char* id) { return SetId(std::string(id)); }  // not the pointer overload
    Tween& SetId(const void* id);
    // Belongs to `target`: dies silently with it and is found by Tweens::KillTarget.
    Tween& SetTarget(const Object* target);
    Tween& SetTimeScale(float scale);
    // true: advance by unscaled real time, unaffected by the game's time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetAutoKill(bool autoKill);
    // Value tweens only: the end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Value tweens only: start from this value instead of the one found at the first update.
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Vec3 value);
    Tween& From(Color value);
    Tween& OnComplete(std::function<void()> callback);
    // After every pass of the loops, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);

    // Stops it for good; with `complete`, first jumps to the end values and runs OnComplete.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);

    bool IsActive() const { return core_ && core_->active(); }
    bool IsPlaying() const { return core_ && core_->playing(); }
    bool IsComplete() const { return core_ && core_->complete(); }
    // Seconds of one pass, or of all passes (infinite when endless); the delay is not included.
    float Duration(bool includeLoops = true) const;
    explicit operator bool() const { return IsActive(); }

    TweenCore* core() const { return core_.get(); }
    const std::shared_ptr<TweenCore>& shared() const { return core_; }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

  protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
