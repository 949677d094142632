#pragma once
// One weapon of the weapon shop: how it is unlocked, the template attached to the fighter's hand and
// its icon.
#include <string>

#include "game/Shop/ShopItemUnlockType.h"
#include "game/Shop/WeaponType.h"

namespace game {

struct ShopWeaponData {
    WeaponType Type = WeaponType::Normal;
    ShopSpecialItemUnlockType UnlockType = ShopSpecialItemUnlockType::Video;
    std::string WeaponTemplatePath = "Shop/Weapon";
    std::string IconUnlockPath = "Shop/WeaponReward";

    template <class F>
    static void Describe(F& f) {
        f.Field("Type", &ShopWeaponData::Type);
        f.Field("UnlockType", &ShopWeaponData::UnlockType);
        f.Field("WeaponTemplatePath", &ShopWeaponData::WeaponTemplatePath);
        f.Field("IconUnlockPath", &ShopWeaponData::IconUnlockPath);
    }
};

}  // namespace game
