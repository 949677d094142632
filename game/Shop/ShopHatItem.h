#pragma once
// One hat of the shop's catalogue (the shared shape: ShopCatalogueEntry).
#include <vector>

#include "game/Shop/ShopCatalogueEntry.h"
#include "game/Shop/ShopItemData.h"

namespace game {

class ShopHatItem : public ShopCatalogueEntry<ShopHatItem> {
  public:
    ShopHatData Data;

    static ShopHatItem* Equipped(ShopPopup& shop);
    static const std::vector<HatType>& Owned(ShopPopup& shop);
    static void Equip(ShopPopup& shop, HatType type);
    static constexpr bool kTapOnEquippedSounds = true;

    template <class F>
    static void Describe(F& f) {
        DescribeEntry(f);
    }
};

}  // namespace game
