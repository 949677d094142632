/*
 * Plays child tweens and callbacks from one shared timeline. Insert and InsertCallback fill items_
 * and lengthen the duration before the start. Each later move arrives in OnGoto, which splits it
 * into passes of the loop; RunPass mirrors the times of a yoyo's return, and Run hands each child
 * its local time and fires the callbacks crossed. Rewind resets the children when a pass starts
 * over.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cassert>

namespace engine {

void SequenceTween::Insert(double at, std::shared_ptr<TweenCore> tween) {
    assert(!started() && "a sequence's timeline is fixed once it has started");
    assert(tween && !tween->nested() && !tween->started());
    tween->parent_ = this;
    // An endless child would never let the sequence end.
    if (tween->loops < 0) tween->loops = 1;
    // The delay becomes part of the insertion time and is then cleared, so it is not waited for
    // twice: a tween inserted at 1 with a delay of 0.5 starts at 1.5, which is also what
    // lastStart() reports.
    at += tween->delay;
    tween->delay = 0;
    tween->delayDone_ = true;
    double length = tween->FullDuration();
    items_.push_back(Item{at, length, std::move(tween), {}});
    lastStart_ = at;
    ExtendTo(at + length);
}

void SequenceTween::InsertCallback(double at, std::function<void()> callback) {
    assert(!started() && "a sequence's timeline is fixed once it has started");
    items_.push_back(Item{at, 0, nullptr, std::move(callback)});
    ExtendTo(at);
}

void SequenceTween::ExtendTo(double end) {
    assert(!started());
    duration = std::max(duration, static_cast<float>(end));
}

void SequenceTween::OnGoto(int previousLoops, double previousPosition, bool wasComplete, bool callbacks) {
    // A finished sequence has counted its last pass already, so the pass index is one less: after
    // 2 of 2 loops the position belongs to pass 1.
    int fromLoop = wasComplete ? previousLoops - 1 : previousLoops;
    int toLoop = complete_ ? completedLoops_ - 1 : completedLoops_;
    double fromPos = previousPosition;
    bool includeFrom = fresh_;
    if (toLoop < fromLoop || (toLoop == fromLoop && position_ < fromPos)) {
        // Only a restart moves a top-level sequence back: start over from the beginning.
        Rewind();
        fromLoop = 0;
        fromPos = 0;
        includeFrom = true;
    }
    if (toLoop == fromLoop) {
        RunPass(fromLoop, fromPos, position_, includeFrom, callbacks);
    } else {
        RunPass(fromLoop, fromPos, duration, includeFrom, callbacks);
        // The pass being left is run to its end first, then any whole passes in between, then the
        // current one up to position_. This way a long frame skips no callback.
        for (int loop = fromLoop + 1; loop <= toLoop && active(); ++loop) {
            bool restart = loopType == LoopType::Restart;
            if (restart) Rewind();
            // Time 0 is included only on a restart. A yoyo turns round at the point where the last
            // pass ended, and callbacks there have already run.
            RunPass(loop, 0, loop == toLoop ? position_ : duration, restart, callbacks);
        }
    }
    // Callbacks at time 0 are still due after a silent move to the start.
    fresh_ = !callbacks && toLoop == 0 && position_ == 0 && !complete_;
}

void SequenceTween::RunPass(int loop, double from, double to, bool includeFrom, bool callbacks) {
    // With a duration of 3, moving from 1 to 2 on the way back means moving the children from 2 to
    // 1.
    if (Backward(loop))
        Run(duration - from, duration - to, includeFrom, callbacks);
    else
        Run(from, to, includeFrom, callbacks);
}

void SequenceTween::Run(double from, double to, bool includeFrom, bool callbacks) {
    // Forward: in insertion order; backward (a yoyo's return): in reverse.
    bool forward = to >= from;
    size_t count = items_.size();
    // Checking active() before each item ends the pass as soon as a callback or child stops the
    // sequence.
    for (size_t n = 0; n < count && active(); ++n) {
        Item& item = items_[forward ? n : count - 1 - n];
        double end = item.at + item.length;
        if (item.tween) {
            // Any overlap counts, so a big step cannot jump over a short child. Moving from 0.5 to
            // 4 past a child at 1 with length 2 clamps its local time from 3 to 2, its end.
            bool reached = forward ? to >= item.at && from <= end : to <= end && from >= item.at;
            if (!reached || !item.tween->TargetAlive()) continue;
            item.tween->Goto(std::clamp(to - item.at, 0.0, item.length), callbacks);
        } else if (callbacks) {
            // The starting point is excluded unless includeFrom is set, so a callback lying
            // exactly where one step ends and the next begins runs once.
            bool crossed = forward ? item.at <= to && (item.at > from || (includeFrom && item.at == from))
                                   : item.at >= to && (item.at < from || (includeFrom && item.at == from));
            if (crossed) Call(item.callback);
        }
    }
}

void SequenceTween::Rewind() {
    // Going last to first means that when several children drive the same value, the earliest one
    // writes its start value last.
    for (size_t n = items_.size(); n-- > 0;) {
        TweenCore* child = items_[n].tween.get();
        if (!child || !child->started() || !child->TargetAlive()) continue;
        child->Goto(0, false);
        child->completedLoops_ = 0;
        child->position_ = 0;
        child->complete_ = false;
    }
}

void SequenceTween::Release() {
    TweenCore::Release();
    for (Item& item : items_) {
        if (!item.tween) continue;
        item.tween->active_ = false;
        item.tween->Release();
    }
    items_.clear();
}

}  // namespace engine
