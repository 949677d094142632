#pragma once
// The records of the catalogue, one per entry, filled in the shop screen's template (the weapon record
// is the weapon shop's, in ShopWeaponData.h). The path defaults
// are the folders a new record starts in; each entry completes them to its item's own resource.
#include <string>

#include "engine/core/Vector.h"
#include "game/Shop/HatType.h"
#include "game/Shop/LineType.h"
#include "game/Shop/ShopItemUnlockType.h"
#include "game/Shop/ShopWeaponData.h"
#include "game/Shop/SkinType.h"

namespace game {

struct ShopLineData {
    LineType Type = LineType::Line;
    ShopItemUnlockType UnlockType = ShopItemUnlockType::Video;
    std::string MaterialPath = "Shop/Line/";          // the drag line's material
    std::string IconUnlockPath = "Shop/LineReward/";  // icon of the offers and the gacha

    template <class F>
    static void Describe(F& f) {
        f.Field("Type", &ShopLineData::Type);
        f.Field("UnlockType", &ShopLineData::UnlockType);
        f.Field("MaterialPath", &ShopLineData::MaterialPath);
        f.Field("IconUnlockPath", &ShopLineData::IconUnlockPath);
    }
};

struct ShopSkinData {
    SkinType Type = SkinType::Normal;
    ShopItemUnlockType UnlockType = ShopItemUnlockType::Video;
    std::string IconUnlockPath = "Shop/SkinReward/";
    engine::Color SkinColor = engine::Color::White();  // tint of the ragdoll's body-part sprites
    std::string SkinName = "skin-";                    // skin of the room character's skeleton

    template <class F>
    static void Describe(F& f) {
        f.Field("Type", &ShopSkinData::Type);
        f.Field("UnlockType", &ShopSkinData::UnlockType);
        f.Field("IconUnlockPath", &ShopSkinData::IconUnlockPath);
        f.Field("SkinColor", &ShopSkinData::SkinColor);
        f.Field("SkinName", &ShopSkinData::SkinName);
    }
};

struct ShopHatData {
    HatType Type = HatType::Normal;
    ShopItemUnlockType UnlockType = ShopItemUnlockType::Video;
    std::string HatTemplatePath = "Shop/Hat/";  // the loose hat that flies off a broken head
    std::string AttachmentName = "hair/shop/";  // shown in the head's "hat-shop" slot; empty: no hat
    std::string IconUnlockPath = "Shop/HatReward/";

    template <class F>
    static void Describe(F& f) {
        f.Field("Type", &ShopHatData::Type);
        f.Field("UnlockType", &ShopHatData::UnlockType);
        f.Field("HatTemplatePath", &ShopHatData::HatTemplatePath);
        f.Field("AttachmentName", &ShopHatData::AttachmentName);
        f.Field("IconUnlockPath", &ShopHatData::IconUnlockPath);
    }
};

}  // namespace game
