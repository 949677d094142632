#include "game/UI/DailyBonus/DailyRewardItem.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/Shop/ShopPopup.h"
#include "game/UI/DailyBonus/DailyReward.h"
#include "game/UI/Popup/UIController.h"

namespace game {
namespace {

template <class Type>
Type Draw(const std::vector<Type>& candidates) {
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void SetActive(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void DailyRewardItem::UpdateUI() {
    if (dailyReward) {
        availableReward = dailyReward->availableReward;
        lastReward = dailyReward->lastReward;
    }
    bool clickable = false;
    engine::SpritePtr look = unclaimedUnavailableSprite;
    if (day < availableReward) {
        look = claimedSprite;
    } else if (day == availableReward) {
        clickable = day != lastReward;
        look = clickable ? unclaimedAvailableSprite : claimedSprite;
    }
    if (button) button->SetInteractable(clickable);
    if (image && look) image->SetSprite(look);
    if (rewardItem && !drawn_) RandomItem();
    // A claimed day shows no item: what it gave is worn already, and the next week draws afresh.
    SetActive(_rewardSkinObj.get(), rewardItem && HasItem() && look != claimedSprite);
}

void DailyRewardItem::RandomItem() {
    drawn_ = true;
    ShopPopup* shop = ShopPopup::Current();
    if (!shop || (shop->LinesComplete() && shop->HatsComplete() && shop->SkinsComplete())) return;
    const auto lines = shop->LockedLines(ShopItemUnlockType::Video);
    const auto hats = shop->LockedHats(ShopItemUnlockType::Video);
    const auto skins = shop->LockedSkins(ShopItemUnlockType::Video);
    std::vector<int> families;
    if (!shop->LinesComplete() && !lines.empty()) families.push_back(kLine);
    if (!shop->HatsComplete() && !hats.empty()) families.push_back(kHat);
    if (!shop->SkinsComplete() && !skins.empty()) families.push_back(kSkin);
    if (families.empty()) return;
    currentItemType = Draw(families);
    std::string icon;
    if (currentItemType == kLine) {
        _currentLineItem = shop->FindLine(Draw(lines));
        if (_currentLineItem) icon = _currentLineItem->Data.IconUnlockPath;
    } else if (currentItemType == kHat) {
        _currentHatItem = shop->FindHat(Draw(hats));
        if (_currentHatItem) icon = _currentHatItem->Data.IconUnlockPath;
    } else {
        _currentSkinItem = shop->FindSkin(Draw(skins));
        if (_currentSkinItem) icon = _currentSkinItem->Data.IconUnlockPath;
    }
    if (_skinImage) _skinImage->SetSprite(engine::Sprite::Load(icon));
}

void DailyRewardItem::ClaimPrize() {
    if (!dailyReward || !dailyReward->ClaimPrize(*this)) return;
    if (coinAmount != 0) {
        if (UIController* ui = UIController::instance.get())
            ui->StartFlyViewCoin(transform()->position(), coinAmount, nullptr);
        else if (GameController* game = GameController::instance.get())
            game->OnCoinChanged(coinAmount, false);
    }
    if (!rewardItem) return;
    ShopPopup* shop = ShopPopup::Current();
    if (!shop) return;
    if (_currentLineItem)
        shop->ChangeLine(_currentLineItem->Data.Type);
    else if (_currentHatItem)
        shop->ChangeHat(_currentHatItem->Data.Type);
    else if (_currentSkinItem)
        shop->ChangeSkin(_currentSkinItem->Data.Type);
    _currentLineItem.Reset();
    _currentHatItem.Reset();
    _currentSkinItem.Reset();
    drawn_ = false;
    SetActive(_rewardSkinObj.get(), false);
}

ENGINE_REGISTER_COMPONENT(DailyRewardItem)

}  // namespace game
