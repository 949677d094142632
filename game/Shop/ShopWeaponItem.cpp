#include "game/Shop/ShopWeaponItem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/Services/Bridge.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "game/UI/Popup/UIController.h"

namespace game {
namespace {

ShopGameSpecial* Shop() {
    UIController* ui = UIController::instance.get();
    return ui ? ui->shopGameSpecialPopup.get() : nullptr;
}

void Show(engine::Ref<engine::SceneObject>& marker, bool shown) {
    if (marker) marker->SetActive(shown);
}

}  // namespace

void ShopWeaponItem::UpdateUI() {
    Show(_adsIcon, false);
    Show(_tickIcon, false);
    Show(_gachaIcon, false);
    ShopGameSpecial* shop = Shop();
    if (!shop) return;
    if (shop->CurrentWeapon.get() == this) {
        if (_image) _image->SetSprite(_spriteUse);
        Show(_tickIcon, true);
        return;
    }
    const auto& unlocked = shop->ListWeaponActives;
    if (std::find(unlocked.begin(), unlocked.end(), Data.Type) != unlocked.end()) {
        if (_image) _image->SetSprite(_spriteActive);
        return;
    }
    if (_image) _image->SetSprite(_spriteLock);
    Show(Data.UnlockType == ShopSpecialItemUnlockType::Video ? _adsIcon : _gachaIcon, true);
}

void ShopWeaponItem::OnItemClick() {
    ShopGameSpecial* shop = Shop();
    if (!shop || shop->CurrentWeapon.get() == this) return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->ChoseItemOnShop);
    const auto& unlocked = shop->ListWeaponActives;
    const WeaponType type = Data.Type;
    if (std::find(unlocked.begin(), unlocked.end(), type) != unlocked.end()) {
        shop->ChangeWeapon(type);
    } else if (Data.UnlockType == ShopSpecialItemUnlockType::Gacha) {
        if (UIController* ui = UIController::instance.get(); ui && ui->gachaPopup) ui->gachaPopup->OnOpen();
    } else if (Bridge* bridge = Bridge::Instance()) {
        bridge->ShowRewardedAd([type] {
            if (ShopGameSpecial* shop = Shop()) shop->ChangeWeapon(type);
        });
    }
}

ENGINE_REGISTER_COMPONENT(ShopWeaponItem)

}  // namespace game
