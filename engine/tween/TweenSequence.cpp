/*
 * Builds a sequence's timeline by placing tweens, gaps and callbacks at chosen times on the
 * underlying SequenceTween. Tweens must first pass Adoptable, and the building methods return the
 * same handle so calls can be chained. The timeline is open only until the sequence starts; a step
 * that is refused is skipped and the chain goes on.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<TweenCore> TweenSequence::Adoptable(const Tween& tween) const {
    if (!sequence() || !sequence()->active()) return nullptr;
    if (sequence()->started()) {
        Log::Error("Tween sequence: the sequence has already started; its timeline can no longer change");
        return nullptr;
    }
    TweenCore* core = tween.core();
    if (!core || !core->active()) return nullptr;  // a tween that could not be made (its target was missing)
    // A started tween has already read its start values, and a nested one is driven by its parent.
    // The last test keeps a sequence from being added to itself.
    if (core->started() || core->nested() || core == sequence()) {
        Log::Error("Tween sequence: expected a tween that has not started and is in no other sequence");
        return nullptr;
    }
    return tween.shared();
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (auto core = Adoptable(tween)) sequence()->Insert(sequence()->end(), std::move(core));
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (auto core = Adoptable(tween)) sequence()->Insert(sequence()->lastStart(), std::move(core));
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, const Tween& tween) {
    if (auto core = Adoptable(tween)) sequence()->Insert(at, std::move(core));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // Unlike a late tween, a late interval or callback is dropped without a log.
    if (sequence() && !sequence()->started()) sequence()->ExtendTo(sequence()->end() + seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (sequence() && !sequence()->started())
        sequence()->InsertCallback(sequence()->end(), std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    if (sequence() && !sequence()->started()) sequence()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
