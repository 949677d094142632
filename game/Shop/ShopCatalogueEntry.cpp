/*
 * Draws a catalogue entry's state and turns a tap into equipping or unlocking, reading the
 * equipped and owned items from the shop at every call, so the entry keeps no copy of either.
 */
#include "game/Shop/ShopCatalogueEntry.h"

#include "game/Shop/ShopCatalogue.h"
#include "game/Shop/ShopHatItem.h"
#include "game/Shop/ShopItemUnlock.h"
#include "game/Shop/ShopLineItem.h"
#include "game/Shop/ShopPopup.h"
#include "game/Shop/ShopSkinItem.h"

namespace game {

template <class Entry>
void ShopCatalogueEntry<Entry>::UpdateUI() {
    ShopPopup* shop = Shop();
    if (!shop) return;
    const Entry* equipped = Entry::Equipped(*shop);
    ShowState(equipped && equipped->Data.Type == Self().Data.Type,
              catalogue::Contains(Entry::Owned(*shop), Self().Data.Type), Self().Data.UnlockType);
}

template <class Entry>
void ShopCatalogueEntry<Entry>::OnItemClick() {
    ShopPopup* shop = Shop();
    const bool chosen = shop && Entry::Equipped(*shop) != this;
    if (chosen || Entry::kTapOnEquippedSounds) PlayChoiceSound();
    if (!chosen) return;
    const auto type = Self().Data.Type;
    if (catalogue::Contains(Entry::Owned(*shop), type)) return Entry::Equip(*shop, type);
    // The grant can run long after the tap, once an advertisement ends, so the shop is held by a
    // Ref and tested again before equipping.
    engine::Ref<ShopPopup> target = shop;
    ShopItemUnlock::ByWay(Self().Data.UnlockType, *shop, [target, type] {
        if (target) Entry::Equip(*target, type);
    });
}

// The bodies above are visible only here, so a kind without its own instantiation would fail to
// link.
template class ShopCatalogueEntry<ShopLineItem>;
template class ShopCatalogueEntry<ShopSkinItem>;
template class ShopCatalogueEntry<ShopHatItem>;

}  // namespace game
