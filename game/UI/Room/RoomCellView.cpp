/*
 * Turns a furniture cell's place in the room screen's two lists, placed and owned, into what it
 * displays and what a tap does. UpdateUI reads the lists and picks the sprite and markers;
 * OnCellClick places an owned item, or unlocks a locked one for coins or an advertisement. Placing
 * and unlocking both go through the popup's ChangeItemOfRoom, which changes and saves the lists
 * and refreshes the cells, so nothing here writes them.
 */
#include "game/UI/Room/RoomCellView.h"

#include <algorithm>

#include "engine/reflect/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/Services/Bridge.h"
#include "game/UI/Popup/ShopCoinPopup.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Room/Room.h"
#include "game/UI/Room/RoomPopup.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

// Falls back on the UI controller's popup while the cell has no owner; null means there is no
// screen, and the callers then do nothing.
RoomPopup* Popup(const engine::Ref<RoomPopup>& owner) {
    if (owner) return owner.get();
    UIController* ui = UIController::instance.get();
    return ui ? ui->roomPopup.get() : nullptr;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void RoomCellView::UpdateUI() {
    RoomPopup* popup = Popup(owner);
    if (!popup) return;
    for (auto* marker : {&lockObj, &currentObj, &videoObj, &coinObj, &bonusObj}) Show(*marker, false);
    engine::SpritePtr picture;
    // A placed item is in the owned list as well, so this test has to come first.
    if (Contains(popup->ListRoomActives, CellID)) {
        Show(currentObj, true);
        picture = currentSprite;
    } else if (Contains(popup->ListRoomUnlocks, CellID)) {
        picture = unlockSprite;
    } else {
        Show(lockObj, !IsDefault);
        picture = lockSprite;
        Show(coinObj, UnlockType == RoomUnlockType::Coin);
        Show(videoObj, UnlockType == RoomUnlockType::Video);
    }
    if (image) image->SetSprite(picture);
}

void RoomCellView::OnCellClick() {
    RoomPopup* popup = Popup(owner);
    if (!popup) return;
    if (Contains(popup->ListRoomActives, CellID)) return;
    if (Contains(popup->ListRoomUnlocks, CellID)) {
        popup->ChangeItemOfRoom(this, true);
        return;
    }
    // The advertisement may end after the cell is gone, so the callback holds a Ref and tests it
    // before placing.
    engine::Ref<RoomCellView> self(this);
    if (UnlockType == RoomUnlockType::Video) {
        if (Bridge* bridge = Bridge::Instance())
            bridge->ShowRewardedAd([self] {
                if (!self) return;
                if (RoomPopup* p = Popup(self->owner)) p->ChangeItemOfRoom(self.get(), true);
            });
    } else if (SectionSettings::NumberOfCoin() >= Price) {
        if (GameController* game = GameController::instance.get()) game->OnCoinChanged(-Price, false);
        popup->ChangeItemOfRoom(this, true);
    } else if (UIController* ui = UIController::instance.get(); ui && ui->shopCoinPopup) {
        ui->shopCoinPopup->OnOpen();
    }
    if (Bridge* bridge = Bridge::Instance(); bridge && popup->currentRoom)
        bridge->SendEventToFirebase(
            "Room_Buy_" + std::string(engine::EnumToName(popup->currentRoom->GetRoomGroup(CellID))));
}

ENGINE_REGISTER_COMPONENT(RoomCellView)

}  // namespace game
