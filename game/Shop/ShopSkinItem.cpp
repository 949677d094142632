/*
 * Connects the skin entries to the shop's state; Equip goes through ChangeSkin, which unlocks too,
 * so a granted skin needs no separate step.
 */
#include "game/Shop/ShopSkinItem.h"

#include "game/Shop/ShopPopup.h"

namespace game {

ShopSkinItem* ShopSkinItem::Equipped(ShopPopup& shop) {
    return shop.EquippedSkin();
}

const std::vector<SkinType>& ShopSkinItem::Owned(ShopPopup& shop) {
    return shop.ListSkinActives;
}

void ShopSkinItem::Equip(ShopPopup& shop, SkinType type) {
    shop.ChangeSkin(type);
}

ENGINE_REGISTER_COMPONENT(ShopSkinItem)

}  // namespace game
