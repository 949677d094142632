#pragma once
// A weapon entry of the weapon shop: its frame shows it equipped, unlocked or locked (with the ad or
// gacha marker), and a tap equips it, unlocks it through a rewarded advertisement or opens the gacha.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/UiImage.h"
#include "game/Shop/ShopWeaponData.h"

namespace game {

class ShopWeaponItem : public engine::Component {
  public:
    ShopWeaponData Data;
    engine::Ref<engine::UiImage> _image;
    engine::SpritePtr _spriteLock, _spriteUse, _spriteActive;
    engine::Ref<engine::SceneObject> _adsIcon;
    engine::Ref<engine::SceneObject> _tickIcon;
    engine::Ref<engine::SceneObject> _gachaIcon;

    void UpdateUI();
    void OnItemClick();

    template <class F>
    static void Describe(F& f) {
        f.Field("Data", &ShopWeaponItem::Data);
        f.Field("_image", &ShopWeaponItem::_image);
        f.Field("_spriteLock", &ShopWeaponItem::_spriteLock);
        f.Field("_spriteUse", &ShopWeaponItem::_spriteUse);
        f.Field("_spriteActive", &ShopWeaponItem::_spriteActive);
        f.Field("_adsIcon", &ShopWeaponItem::_adsIcon);
        f.Field("_tickIcon", &ShopWeaponItem::_tickIcon);
        f.Field("_gachaIcon", &ShopWeaponItem::_gachaIcon);
        f.Method("OnItemClick", &ShopWeaponItem::OnItemClick);
    }
};

}  // namespace game
