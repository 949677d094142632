/*
 * Turns the daily screen's counters into one cell's look and button, and hands out what the day
 * gives. A refresh copies the counters, picks the sprite and draws an item when none has been
 * drawn or the drawn one is now owned. A claim asks the screen first, then pays coins, then gives
 * the item through the shop. Both share the drawn item, so the claim gives the one on show unless
 * it has become owned since.
 */
#include "game/UI/DailyBonus/DailyRewardItem.h"

#include <algorithm>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/Shop/RandomVideoItem.h"
#include "game/Shop/ShopPopup.h"
#include "game/UI/DailyBonus/DailyReward.h"
#include "game/UI/Popup/UIController.h"

namespace game {
namespace {

void SetActive(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

template <class List, class Item>
bool Owns(const List& list, const Item* item) {
    // A null item counts as not owned, so ItemOwned can test all three slots without knowing which
    // one the draw filled.
    return item && std::find(list.begin(), list.end(), item->Data.Type) != list.end();
}

}  // namespace

bool DailyRewardItem::ItemOwned() const {
    ShopPopup* shop = ShopPopup::Current();
    return shop && (Owns(shop->ListLineActives, _currentLineItem.get()) ||
                    Owns(shop->ListHatActives, _currentHatItem.get()) ||
                    Owns(shop->ListSkinActives, _currentSkinItem.get()));
}

void DailyRewardItem::UpdateUI() {
    if (dailyReward) {
        availableReward = dailyReward->availableReward;
        lastReward = dailyReward->lastReward;
    }
    bool clickable = false;
    engine::SpritePtr look = unclaimedUnavailableSprite;
    // With availableReward 3 and lastReward 2, days 1 and 2 look claimed, day 3 can be clicked and
    // day 4 is unavailable. Once lastReward is 3 too, day 3 looks claimed.
    if (day < availableReward) {
        look = claimedSprite;
    } else if (day == availableReward) {
        clickable = day != lastReward;
        look = clickable ? unclaimedAvailableSprite : claimedSprite;
    }
    if (button) button->SetInteractable(clickable);
    if (image && look) image->SetSprite(look);
    // An item the player got meanwhile (the shop, the gacha, an offer) is never offered: draw another.
    if (rewardItem && (!drawn_ || ItemOwned())) RandomItem();
    // A claimed day shows no item: what it gave is worn already, and the next week draws afresh.
    SetActive(_rewardSkinObj.get(), rewardItem && HasItem() && look != claimedSprite);
}

void DailyRewardItem::RandomItem() {
    // Set before the early returns, so a draw that finds nothing still counts and is not retried
    // on each refresh. A claim with empty slots does try again.
    drawn_ = true;
    _currentLineItem.Reset();
    _currentHatItem.Reset();
    _currentSkinItem.Reset();
    ShopPopup* shop = ShopPopup::Current();
    if (!shop || (shop->LinesComplete() && shop->HatsComplete() && shop->SkinsComplete())) return;
    RandomVideoItem drawn = RandomVideoItem::Draw(*shop);
    // A negative family means no item was drawn. The slots stay empty, HasItem is false and the
    // cell hides its item.
    if (drawn.family < 0) return;
    currentItemType = drawn.family;
    _currentLineItem = drawn.line;
    _currentHatItem = drawn.hat;
    _currentSkinItem = drawn.skin;
    if (_skinImage) _skinImage->SetSprite(engine::Sprite::Load(drawn.icon));
}

void DailyRewardItem::ClaimPrize() {
    // The screen decides whether the day can be claimed; a refusal leaves before any coins or item
    // are given.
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
    // The item is settled when the day is claimed: the one shown while it is still locked, else a fresh one.
    if (!HasItem() || ItemOwned()) RandomItem();
    if (_currentLineItem)
        shop->ChangeLine(_currentLineItem->Data.Type);
    else if (_currentHatItem)
        shop->ChangeHat(_currentHatItem->Data.Type);
    else if (_currentSkinItem)
        shop->ChangeSkin(_currentSkinItem->Data.Type);
    _currentLineItem.Reset();
    _currentHatItem.Reset();
    _currentSkinItem.Reset();
    // Makes the next refresh draw again, since the slots were just emptied.
    drawn_ = false;
    SetActive(_rewardSkinObj.get(), false);
}

ENGINE_REGISTER_COMPONENT(DailyRewardItem)

}  // namespace game
