#include "game/UI/Popup/UIController.h"

#include "game/GameSpecial/GameSpecial.h"
#include "game/Shop/ShopUnlockItem.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/LoadingPopup.h"
#include "game/UI/Popup/LoseSpecialEndlessPopup.h"
#include "game/UI/Popup/LoseSpecialPopup.h"
#include "game/UI/Popup/WinPopup.h"
#include "game/UI/Popup/WinSpecial.h"
#include "game/UI/Room/RoomPopup.h"

namespace game {

void UIController::Awake() {
    if (!instance) instance = this;
}

ENGINE_REGISTER_COMPONENT(UIController)

}  // namespace game
