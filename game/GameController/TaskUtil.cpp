/*
 * Wraps the host component's own delay, requiring a host and tolerating an empty action.
 */
#include "game/GameController/TaskUtil.h"

#include <cassert>

namespace game {

engine::SequenceHandle TaskUtil::Delay(engine::Component* host, std::function<void()> action, float seconds) {
    assert(host != nullptr);
    return host->Delay(seconds, [action = std::move(action)] {
        if (action) action();
    });
}

}  // namespace game
