#pragma once
// Small helpers with no home of their own.
#include <functional>

#include "engine/sequence/Sequence.h"

namespace game {

class Utility {
  public:
    // Calls onComplete after `seconds` of scaled game time (paused while the time scale is 0). The delay
    // belongs to no object, so it outlives whatever asked for it; Kill it to cancel.
    static engine::SequenceHandle Delay(std::function<void()> onComplete, float seconds);
    static void Kill(engine::SequenceHandle delay);
};

}  // namespace game
