#include "game/UI/Popup/ShopCoinPopup.h"

#include "engine/scene/SceneObject.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void ShopCoinPopup::OnOpen() {
    gameObject()->SetActive(true);
}

void ShopCoinPopup::OnClickClose() {
    if (UIController::instance && UIController::instance->isFlyingCoin) return;
    OnClose();
}

void ShopCoinPopup::OnClose() {
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ShopCoinPopup)

}  // namespace game
