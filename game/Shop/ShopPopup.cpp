/*
 * Opens and closes the shop screen, switches its tab pages and finds the current shop through the
 * screen controller. OnOpen hides the coin counter and the home screen's native advertisement;
 * OnClose brings back the advertisement if the home screen is active, and the counter if the shop
 * was opened with a false flag. The flag is therefore kept from opening to closing.
 */
#include "game/Shop/ShopPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/AdsManager/AdsManager.h"
#include "game/Shop/UnlockRandomItem.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"

namespace game {
namespace {

// The home screen's native-ad slot, when the home screen is up.
engine::SceneObject* HomeNativeAd() {
    UIController* ui = UIController::instance.get();
    if (!ui || !ui->home || !ui->home->gameObject()->activeInHierarchy() || !ui->home->nativeAd)
        return nullptr;
    return ui->home->nativeAd->gameObject();
}

// Accepts null, so callers can pass an unset tab or the missing home advertisement without a test
// of their own.
void SetActive(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

ShopPopup* ShopPopup::Current() {
    UIController* ui = UIController::instance.get();
    return ui ? ui->shopPopup.get() : nullptr;
}

void ShopPopup::Awake() {
    if (nativeAd) AdsManager::RouteNativeAdRevenue(*nativeAd);
}

void ShopPopup::OnOpen(bool openOnMainMenu) {
    isOpenOnMainMenu = openOnMainMenu;
    UIController* ui = UIController::instance.get();
    if (ui) ui->ShowCoinCounter(false);
    gameObject()->SetActive(true);
    if (container) {
        engine::CanvasGroup* group = container.get();
        engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f,
                           kOpenFade)
            .SetTarget(group);
    }
    if (_unlockRandomItem) _unlockRandomItem->TryGetRandomItem();
    if (nativeAd) nativeAd->Fetch();
    SetActive(HomeNativeAd(), false);
}

void ShopPopup::OnClose() {
    UIController* ui = UIController::instance.get();
    if (ui && ui->home && ui->home->gameObject()->activeInHierarchy() && ui->home->nativeAd)
        ui->home->nativeAd->gameObject()->SetActive(true);
    if (ui && !isOpenOnMainMenu) ui->ShowCoinCounter(true);
    if (container) container->SetAlpha(0);
    gameObject()->SetActive(false);
}

// The argument is ignored and the toggles are read instead, so one switching off and one switching
// on are handled alike. Hiding all three pages first leaves at most one showing.
void ShopPopup::OnToggleChange(bool) {
    SetActive(_lineTab.get(), false);
    SetActive(_skinTab.get(), false);
    SetActive(_hatTab.get(), false);
    engine::SceneObject* page = nullptr;
    // The order decides when several are on: with line off and both skin and hat on, the skin page
    // shows. With none on, every page stays hidden and no sound plays.
    if (_lineToggle && _lineToggle->isOn())
        page = _lineTab.get();
    else if (_skinToggle && _skinToggle->isOn())
        page = _skinTab.get();
    else if (_hatToggle && _hatToggle->isOn())
        page = _hatTab.get();
    else
        return;
    SetActive(page, true);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->mainButton);
}

ENGINE_REGISTER_COMPONENT(ShopPopup)

}  // namespace game
