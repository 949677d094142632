#pragma once
// A chain of tweens and callbacks on one timeline. Each child runs at its insertion time (plus its own
// delay); the sequence's loops, time scale and real-time choice apply to all of them, and its time runs
// linearly (child tweens keep their own eases). Children are owned by the sequence: they cannot be
// played, paused or killed on their own, and one whose target is gone is skipped while the rest runs on.
// The timeline is fixed once the sequence has started.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceTween final : public TweenCore {
  public:
    // Adds a tween at `at` seconds. The tween must not have started or belong to another sequence.
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    // The end of the timeline so far, and the start of the last tween added.
    double end() const { return duration; }
    double lastStart() const { return lastStart_; }
    // Lengthens the timeline (an interval).
    void ExtendTo(double end);

    void Release() override;

  protected:
    void OnGoto(int previousLoops, double previousPosition, bool wasComplete, bool callbacks) override;

  private:
    struct Item {
        double at = 0;
        double length = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    // Moves the children from one point of a pass to another (either direction).
    void Run(double from, double to, bool includeFrom, bool callbacks);
    void RunPass(int loop, double from, double to, bool includeFrom, bool callbacks);
    // Every started child back to its start values, last first.
    void Rewind();
    bool Backward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 != 0; }

    std::vector<Item> items_;
    double lastStart_ = 0;
    bool fresh_ = true;  // nothing has run since the start (or a rewind)
};

}  // namespace engine
