#pragma once
// One skin of the shop's catalogue (the shared shape: ShopCatalogueEntry). Tapping the equipped skin does
// nothing, not even a sound.
#include <vector>

#include "game/Shop/ShopCatalogueEntry.h"
#include "game/Shop/ShopItemData.h"

namespace game {

class ShopSkinItem : public ShopCatalogueEntry<ShopSkinItem> {
  public:
    ShopSkinData Data;

    static ShopSkinItem* Equipped(ShopPopup& shop);
    static const std::vector<SkinType>& Owned(ShopPopup& shop);
    static void Equip(ShopPopup& shop, SkinType type);
    static constexpr bool kTapOnEquippedSounds = false;

    template <class F>
    static void Describe(F& f) {
        DescribeEntry(f);
    }
};

}  // namespace game
