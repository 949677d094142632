#pragma once
// The game's one delayed-action facility. A delay belongs to its host component: when the host's object
// is deactivated or destroyed first, the action never runs, so a level's pending win cannot reach past
// the level's own lifetime.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

namespace game {

class TaskUtil {
  public:
    // Calls action (when not empty) after `seconds` of scaled game time; 0 runs it on the next frame.
    static engine::SequenceHandle Delay(engine::Component* host, std::function<void()> action, float seconds);
};

}  // namespace game
