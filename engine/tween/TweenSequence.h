#pragma once
// Handle to a chained sequence (Tweens::Sequence()). Build the whole timeline before the next frame:
//
//   Tweens::Sequence()
//       .Append(Tweens::Scale(t, 1.2f, 0.05f))
//       .Append(Tweens::Scale(t, 1, 0.05f))
//       .Join(Tweens::MoveLocal(t, {0, 1, 0}, 0.05f))
//       .AppendCallback([this] { Done(); });
#include <functional>
#include <memory>

#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSequence : public Tween {
  public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<SequenceTween> core) : Tween(std::move(core)) {}

    // After everything added so far.
    TweenSequence& Append(const Tween& tween);
    // At the start of the last tween added.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& Insert(float at, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float at, std::function<void()> callback);

    // The common settings again, returning the sequence so building can go on.
    TweenSequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    TweenSequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(loops, type));
    }
    TweenSequence& SetId(std::string id) { return Self(Tween::SetId(std::move(id))); }
    TweenSequence& SetId(const char* id) { return Self(Tween::SetId(std::string(id))); }
    TweenSequence& SetTarget(const Object* target) { return Self(Tween::SetTarget(target)); }
    TweenSequence& SetUpdate(bool ignoreTimeScale) { return Self(Tween::SetUpdate(ignoreTimeScale)); }
    TweenSequence& SetAutoKill(bool autoKill) { return Self(Tween::SetAutoKill(autoKill)); }
    TweenSequence& OnComplete(std::function<void()> callback) {
        return Self(Tween::OnComplete(std::move(callback)));
    }

  private:
    TweenSequence& Self(Tween&) { return *this; }
    SequenceTween* sequence() const { return static_cast<SequenceTween*>(core_.get()); }
    // Null (after logging why) when the tween cannot join this sequence.
    std::shared_ptr<TweenCore> Adoptable(const Tween& tween) const;
};

}  // namespace engine
