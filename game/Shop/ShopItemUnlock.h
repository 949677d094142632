#pragma once
// Unlocking a locked catalogue item by its way: a video item after a rewarded advertisement that is
// watched to its end, a gacha item only in the gacha (its screen opens), the special pair at once.
#include <functional>

#include "game/Shop/ShopItemUnlockType.h"

namespace game {

class ShopPopup;

struct ShopItemUnlock {
    static void ByWay(ShopItemUnlockType way, ShopPopup& shop, std::function<void()> grant);
    // Asks for a rewarded advertisement; `grant` runs only when its reward is earned.
    static void ByVideo(std::function<void()> grant);
    static void OpenGacha();
};

}  // namespace game
