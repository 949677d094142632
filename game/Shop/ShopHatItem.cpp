/*
 * Ties the shared entry code to the hats: the equipped entry, the owned list and equipping all
 * come from the ShopPopup passed in.
 */
#include "game/Shop/ShopHatItem.h"

#include "game/Shop/ShopPopup.h"

namespace game {

ShopHatItem* ShopHatItem::Equipped(ShopPopup& shop) {
    return shop.EquippedHat();
}

const std::vector<HatType>& ShopHatItem::Owned(ShopPopup& shop) {
    return shop.ListHatActives;
}

void ShopHatItem::Equip(ShopPopup& shop, HatType type) {
    shop.ChangeHat(type);
}

ENGINE_REGISTER_COMPONENT(ShopHatItem)

}  // namespace game
