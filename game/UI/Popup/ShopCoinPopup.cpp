/*
 * Offers free coins for an advertisement and keeps native-ad slots out of the way while it is
 * open. Opening remembers just the slots it hid itself, and closing shows exactly those again. The
 * reward goes through the controller's coin flight, whose isFlyingCoin flag holds back the close
 * button until the flight is over.
 */
#include "game/UI/Popup/ShopCoinPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/sdk/NativeAdSlot.h"
#include "engine/tween/Tweens.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Popup/WinPopup.h"

namespace game {
namespace {

// The slot's object when it is showing now; it is hidden and handed back.
engine::SceneObject* HideIfActive(const engine::Ref<engine::sdk::NativeAdSlot>& slot) {
    // The hierarchy test also fails for a slot whose parent screen is off, so a closed screen's
    // slot is not recorded and not switched on later.
    if (!slot || !slot->gameObject()->activeInHierarchy()) return nullptr;
    slot->gameObject()->SetActive(false);
    return slot->gameObject();
}

}  // namespace

void ShopCoinPopup::OnOpen() {
    if (btnClose) {
        engine::Transform* t = btnClose->transform();
        // Stops a pop left from an earlier opening, which would otherwise keep changing the scale
        // after it is reset to 0.
        engine::Tweens::KillTarget(t);
        t->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(t, {1, 1, 1}, 0.25f).SetDelay(0.1f);
    }
    gameObject()->SetActive(true);
    if (UIController* ui = UIController::instance.get()) {
        if (ui->home) hiddenHomeAd_ = HideIfActive(ui->home->nativeAd);
        if (ui->winPopup) hiddenWinAd_ = HideIfActive(ui->winPopup->nativeAd);
    }
}

void ShopCoinPopup::OnClickFreeAds() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->Buycoins);
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<ShopCoinPopup> self = this;
    bridge->ShowRewardedAd([self] {
        UIController* ui = UIController::instance.get();
        if (!ui) return;
        // If the popup or its coin is gone by the time the advertisement ends, the coins start
        // from a default position but are still credited.
        engine::Vec3 from =
            self && self->coinAdsObj ? self->coinAdsObj->transform()->position() : engine::Vec3{};
        ui->StartFlyViewCoin(from, kFreeCoins, {});
    });
}

void ShopCoinPopup::OnClickClose() {
    // Only the button waits for the flight; a direct call to OnClose closes at once.
    if (UIController::instance && UIController::instance->isFlyingCoin) return;
    OnClose();
}

void ShopCoinPopup::OnClose() {
    if (hiddenHomeAd_) hiddenHomeAd_->SetActive(true);
    if (hiddenWinAd_) hiddenWinAd_->SetActive(true);
    // Forgetting the slots keeps a second OnClose from showing them again.
    hiddenHomeAd_.Reset();
    hiddenWinAd_.Reset();
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(ShopCoinPopup)

}  // namespace game
