/*
 * Draws one locked video item for an offer in two steps, first a family and then an item in it,
 * and hands back the shop's own entry with its icon path.
 */
#include "game/Shop/RandomVideoItem.h"

#include <vector>

#include "engine/core/Random.h"
#include "game/Shop/ShopPopup.h"

namespace game {
namespace {

// The list must not be empty. Its size is passed as the upper bound, so this counts on Range
// leaving that bound out.
template <class Type>
Type Pick(const std::vector<Type>& candidates) {
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

RandomVideoItem RandomVideoItem::Draw(ShopPopup& shop) {
    RandomVideoItem drawn;
    const auto lines = shop.LockedLines(ShopItemUnlockType::Video);
    const auto hats = shop.LockedHats(ShopItemUnlockType::Video);
    const auto skins = shop.LockedSkins(ShopItemUnlockType::Video);
    std::vector<int> families;
    if (!shop.LinesComplete() && !lines.empty()) families.push_back(kLine);
    if (!shop.HatsComplete() && !hats.empty()) families.push_back(kHat);
    if (!shop.SkinsComplete() && !skins.empty()) families.push_back(kSkin);
    if (families.empty()) return drawn;
    // Drawing the family first gives a small family the same weight as a large one: with 1 locked
    // line and 10 locked hats, the line comes up half the time and each hat one time in 20.
    drawn.family = Pick(families);
    if (drawn.family == kLine) {
        drawn.line = shop.FindLine(Pick(lines));
        if (drawn.line) drawn.icon = drawn.line->Data.IconUnlockPath;
    } else if (drawn.family == kHat) {
        drawn.hat = shop.FindHat(Pick(hats));
        if (drawn.hat) drawn.icon = drawn.hat->Data.IconUnlockPath;
    } else {
        drawn.skin = shop.FindSkin(Pick(skins));
        if (drawn.skin) drawn.icon = drawn.skin->Data.IconUnlockPath;
    }
    return drawn;
}

}  // namespace game
