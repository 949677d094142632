#pragma once
// The reward a gacha piece carries, on the piece's cell in the strip: coins, a line style, a hat or a
// fight weapon. The cell shows the piece's odds in its small percent text.
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Text.h"
#include "game/Shop/ShopItemData.h"

namespace game {

class RewardGacha : public engine::Component {
  public:
    enum class RewardType { Coin = 0, Line = 1, Hat = 2, Weapon = 3 };

    // A coin piece pays at most this many coins (twice as many doubled), and never takes any: a larger or
    // negative number is a load error.
    static constexpr int kMaxAmount = 1'000'000;

    RewardType rewardType = RewardType::Coin;
    ShopHatData _shopHatItem;
    ShopLineData _shopLineItem;
    ShopWeaponData _shopWeaponItem;
    int amount = 0;
    engine::SpritePtr spriteReward;
    engine::Ref<engine::SceneObject> ImageChoice;  // the highlight while this piece is the result
    engine::Ref<engine::Text> oddsText;

    // The same prize: a copy of a piece elsewhere on the strip shows that piece's odds.
    bool SameReward(const RewardGacha& other) const;
    // The player already has this piece's hat, line style or weapon: the wheel never lands on it.
    bool IsOwned() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("rewardType", &RewardGacha::rewardType);
        f.Field("_shopHatItem", &RewardGacha::_shopHatItem);
        f.Field("_shopLineItem", &RewardGacha::_shopLineItem);
        f.Field("_shopWeaponItem", &RewardGacha::_shopWeaponItem);
        f.Field("amount", &RewardGacha::amount, engine::FieldBounds<int>{0, kMaxAmount});
        f.Field("spriteReward", &RewardGacha::spriteReward);
        f.Field("ImageChoice", &RewardGacha::ImageChoice);
        f.Field("oddsText", &RewardGacha::oddsText);
    }
};

}  // namespace game

ENGINE_ENUM_NAMES(game::RewardGacha::RewardType, {game::RewardGacha::RewardType::Coin, "Coin"},
                  {game::RewardGacha::RewardType::Line, "Line"}, {game::RewardGacha::RewardType::Hat, "Hat"},
                  {game::RewardGacha::RewardType::Weapon, "Weapon"})
