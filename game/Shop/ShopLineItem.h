#pragma once
// One line style of the shop's catalogue (the shared shape: ShopCatalogueEntry).
#include <vector>

#include "game/Shop/ShopCatalogueEntry.h"
#include "game/Shop/ShopItemData.h"

namespace game {

class ShopLineItem : public ShopCatalogueEntry<ShopLineItem> {
  public:
    ShopLineData Data;

    static ShopLineItem* Equipped(ShopPopup& shop);
    static const std::vector<LineType>& Owned(ShopPopup& shop);
    static void Equip(ShopPopup& shop, LineType type);
    static constexpr bool kTapOnEquippedSounds = true;

    template <class F>
    static void Describe(F& f) {
        DescribeEntry(f);
    }
};

}  // namespace game
