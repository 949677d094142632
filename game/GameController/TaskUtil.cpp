#include "game/GameController/TaskUtil.h"

#include <cassert>

#include "engine/scene/SceneObject.h"

namespace game {

engine::SequenceHandle TaskUtil::Delay(engine::Component* host, std::function<void()> action, float seconds) {
    assert(host != nullptr);
    engine::Ref<engine::Component> owner = host;
    return host->Delay(seconds, [owner, action = std::move(action)] {
        // Destroyed this frame counts as gone, even before the end-of-frame sweep takes it.
        if (!owner || owner->gameObject()->destroyPending()) return;
        if (action) action();
    });
}

}  // namespace game
