#include "game/Shop/ShopUnlockItem.h"

#include "engine/scene/SceneObject.h"

namespace game {

bool ShopUnlockItem::CanOpen() {
    return false;
}

void ShopUnlockItem::OnOpen() {
    gameObject()->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(ShopUnlockItem)

}  // namespace game
