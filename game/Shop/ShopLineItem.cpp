/*
 * Shows whether a line is equipped, owned or locked, and on a tap equips it or starts its unlock.
 */
#include "game/Shop/ShopLineItem.h"

#include "game/Shop/ShopCatalogue.h"
#include "game/Shop/ShopItemUnlock.h"
#include "game/Shop/ShopPopup.h"

namespace game {
namespace {

void Unlock(ShopPopup& shop, ShopLineItem& entry) {
    // Held as a Ref and tested in the grant, since the shop may be gone by the time an
    // advertisement ends.
    engine::Ref<ShopPopup> target = &shop;
    const LineType type = entry.Data.Type;
    if (catalogue::Contains(shop.ListLineActives, type)) return shop.ChangeLine(type);
    ShopItemUnlock::ByWay(entry.Data.UnlockType, shop, [target, type] {
        if (target) target->ChangeLine(type);
    });
}

}  // namespace

void ShopLineItem::UpdateUI() {
    ShopPopup* shop = Shop();
    if (!shop) return;
    // Compares types rather than entries, so a second entry of the same type would show as
    // equipped too.
    ShopItemFrame::ShowState(shop->EquippedLine() && shop->EquippedLine()->Data.Type == Data.Type,
                             catalogue::Contains(shop->ListLineActives, Data.Type), Data.UnlockType);
}

void ShopLineItem::OnItemClick() {
    PlayChoiceSound();
    ShopPopup* shop = Shop();
    if (!shop || shop->EquippedLine() == this) return;
    Unlock(*shop, *this);
}

ENGINE_REGISTER_COMPONENT(ShopLineItem)

}  // namespace game
