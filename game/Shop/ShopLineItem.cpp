/*
 * Answers the shared entry code for line styles by forwarding to the given ShopPopup; Owned
 * returns the shop's own list, not a copy.
 */
#include "game/Shop/ShopLineItem.h"

#include "game/Shop/ShopPopup.h"

namespace game {

ShopLineItem* ShopLineItem::Equipped(ShopPopup& shop) {
    return shop.EquippedLine();
}

const std::vector<LineType>& ShopLineItem::Owned(ShopPopup& shop) {
    return shop.ListLineActives;
}

void ShopLineItem::Equip(ShopPopup& shop, LineType type) {
    shop.ChangeLine(type);
}

ENGINE_REGISTER_COMPONENT(ShopLineItem)

}  // namespace game
