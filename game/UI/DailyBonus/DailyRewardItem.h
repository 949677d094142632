#pragma once
// One day cell of the daily reward: its coins, and on the days so marked a random still-locked video
// item (a line, a hat or a skin) granted with the day. The item is drawn once per run of the game and drawn
// again whenever the player has come to own it, so the cell never offers or gives an item already owned.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace game {

class DailyReward;
class ShopLineItem;
class ShopSkinItem;
class ShopHatItem;

class DailyRewardItem : public engine::Component {
  public:
    static constexpr int kLine = 0, kHat = 1, kSkin = 2;
    // A day pays at most this many coins, and never takes any: a larger or negative number is a load error.
    static constexpr int kMaxCoinAmount = 1'000'000;

    int day = 1;
    int coinAmount = 0;
    bool rewardItem = false;
    engine::Ref<engine::UiImage> image;
    engine::Ref<engine::Button> button;
    engine::SpritePtr claimedSprite, unclaimedAvailableSprite, unclaimedUnavailableSprite;
    engine::Ref<engine::SceneObject> _rewardSkinObj;
    engine::Ref<engine::UiImage> _skinImage;
    engine::Ref<DailyReward> dailyReward;  // the screen, set by the screen before each refresh

    int currentItemType = kLine;
    engine::Ref<ShopLineItem> _currentLineItem;
    engine::Ref<ShopSkinItem> _currentSkinItem;
    engine::Ref<ShopHatItem> _currentHatItem;
    int availableReward = 0, lastReward = 0;

    void UpdateUI();
    void ClaimPrize();
    bool HasItem() const { return _currentLineItem || _currentSkinItem || _currentHatItem; }

    template <class F>
    static void Describe(F& f) {
        f.Field("day", &DailyRewardItem::day);
        f.Field("coinAmount", &DailyRewardItem::coinAmount, engine::FieldBounds<int>{0, kMaxCoinAmount});
        f.Field("rewardItem", &DailyRewardItem::rewardItem);
        f.Field("image", &DailyRewardItem::image);
        f.Field("button", &DailyRewardItem::button);
        f.Field("claimedSprite", &DailyRewardItem::claimedSprite);
        f.Field("unclaimedAvailableSprite", &DailyRewardItem::unclaimedAvailableSprite);
        f.Field("unclaimedUnavailableSprite", &DailyRewardItem::unclaimedUnavailableSprite);
        f.Field("_rewardSkinObj", &DailyRewardItem::_rewardSkinObj);
        f.Field("_skinImage", &DailyRewardItem::_skinImage);
        f.Method("ClaimPrize", &DailyRewardItem::ClaimPrize);
    }

  private:
    void RandomItem();
    bool ItemOwned() const;
    bool drawn_ = false;
};

}  // namespace game
