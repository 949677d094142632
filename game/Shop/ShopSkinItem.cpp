/*
 * Draws one skin's frame from the shop's state and turns a tap into equipping or unlocking. The
 * item keeps no state of its own about ownership: ChangeSkin updates the shop, which then calls
 * UpdateUI on every skin.
 */
#include "game/Shop/ShopSkinItem.h"

#include "game/Shop/ShopCatalogue.h"
#include "game/Shop/ShopItemUnlock.h"
#include "game/Shop/ShopPopup.h"

namespace game {
namespace {

void Unlock(ShopPopup& shop, ShopSkinItem& entry) {
    engine::Ref<ShopPopup> target = &shop;
    const SkinType type = entry.Data.Type;
    if (catalogue::Contains(shop.ListSkinActives, type)) return shop.ChangeSkin(type);
    // The unlock may finish later, so the callback holds a reference it can test and a copy of the
    // type, not the entry.
    ShopItemUnlock::ByWay(entry.Data.UnlockType, shop, [target, type] {
        if (target) target->ChangeSkin(type);
    });
}

}  // namespace

void ShopSkinItem::UpdateUI() {
    ShopPopup* shop = Shop();
    if (!shop) return;
    ShopItemFrame::ShowState(shop->EquippedSkin() && shop->EquippedSkin()->Data.Type == Data.Type,
                             catalogue::Contains(shop->ListSkinActives, Data.Type), Data.UnlockType);
}

void ShopSkinItem::OnItemClick() {
    ShopPopup* shop = Shop();
    if (!shop || shop->EquippedSkin() == this) return;
    PlayChoiceSound();
    Unlock(*shop, *this);
}

ENGINE_REGISTER_COMPONENT(ShopSkinItem)

}  // namespace game
