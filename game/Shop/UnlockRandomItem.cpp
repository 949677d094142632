#include "game/Shop/UnlockRandomItem.h"

#include "engine/scene/SceneObject.h"

namespace game {

void UnlockRandomItem::TryGetRandomItem() {
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(UnlockRandomItem)

}  // namespace game
