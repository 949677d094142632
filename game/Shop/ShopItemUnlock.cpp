/*
 * Sends a locked item to the advertisement, the gacha screen or the shop's special unlock.
 */
#include "game/Shop/ShopItemUnlock.h"

#include "game/Services/Bridge.h"
#include "game/Shop/ShopPopup.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "game/UI/Popup/UIController.h"

namespace game {

// Only the video way uses the grant; the other two drop it, so the unlocking there is left to the
// gacha and to UnlockSpecialItem.
void ShopItemUnlock::ByWay(ShopItemUnlockType way, ShopPopup& shop, std::function<void()> grant) {
    switch (way) {
        case ShopItemUnlockType::Video:
            return ByVideo(std::move(grant));
        case ShopItemUnlockType::Gacha:
            return OpenGacha();
        case ShopItemUnlockType::SpecialBonus:
            return shop.UnlockSpecialItem();
    }
}

void ShopItemUnlock::ByVideo(std::function<void()> grant) {
    // Without a bridge the request ends here and the grant does not run.
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowRewardedAd(std::move(grant));
}

void ShopItemUnlock::OpenGacha() {
    UIController* ui = UIController::instance.get();
    if (ui && ui->gachaPopup) ui->gachaPopup->OnOpen();
}

}  // namespace game
