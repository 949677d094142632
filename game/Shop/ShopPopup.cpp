#include "game/Shop/ShopPopup.h"

#include "engine/scene/SceneObject.h"

namespace game {

void ShopPopup::InitData() {}

void ShopPopup::OnOpen(bool openedOnMainMenu) {
    openOnMainMenu = openedOnMainMenu;
    gameObject()->SetActive(true);
}

void ShopPopup::OnClose() {
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ShopPopup)

}  // namespace game
