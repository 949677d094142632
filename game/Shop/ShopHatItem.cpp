/*
 * Draws a hat entry's state from the shop and turns a tap into equipping or unlocking the hat.
 */
#include "game/Shop/ShopHatItem.h"

#include "game/Shop/ShopCatalogue.h"
#include "game/Shop/ShopItemUnlock.h"
#include "game/Shop/ShopPopup.h"

namespace game {
namespace {

void Unlock(ShopPopup& shop, ShopHatItem& entry) {
    // The grant may run after an advertisement, when the shop may be gone, so it keeps a Ref to
    // test and a copy of the type instead of the entry.
    engine::Ref<ShopPopup> target = &shop;
    const HatType type = entry.Data.Type;
    // An owned hat is equipped at once and does not reach the unlock way.
    if (catalogue::Contains(shop.ListHatActives, type)) return shop.ChangeHat(type);
    ShopItemUnlock::ByWay(entry.Data.UnlockType, shop, [target, type] {
        if (target) target->ChangeHat(type);
    });
}

}  // namespace

void ShopHatItem::UpdateUI() {
    ShopPopup* shop = Shop();
    if (!shop) return;
    ShopItemFrame::ShowState(shop->EquippedHat() && shop->EquippedHat()->Data.Type == Data.Type,
                             catalogue::Contains(shop->ListHatActives, Data.Type), Data.UnlockType);
}

void ShopHatItem::OnItemClick() {
    PlayChoiceSound();
    ShopPopup* shop = Shop();
    if (!shop || shop->EquippedHat() == this) return;
    Unlock(*shop, *this);
}

ENGINE_REGISTER_COMPONENT(ShopHatItem)

}  // namespace game
