#pragma once
// An item the player could still unlock by watching an advertisement, as the offers draw it: a family
// that has video items left (with equal chance), then one of its locked video items.
#include <string>

#include "game/Shop/ShopHatItem.h"
#include "game/Shop/ShopLineItem.h"
#include "game/Shop/ShopSkinItem.h"

namespace game {

class ShopPopup;

struct RandomVideoItem {
    static constexpr int kLine = 0, kHat = 1, kSkin = 2;

    int family = -1;  // none drawn
    ShopLineItem* line = nullptr;
    ShopHatItem* hat = nullptr;
    ShopSkinItem* skin = nullptr;
    std::string icon;  // the drawn item's icon, for the offer's picture

    // family stays -1 when every family is complete or has no video item left.
    static RandomVideoItem Draw(ShopPopup& shop);
};

}  // namespace game
