/*
 * Compares rewards and looks up ownership by the one field that the reward's type uses, ignoring
 * the others. The wheel relies on IsOwned to drop pieces from the draw, and on SameReward to match
 * cells to pieces when it writes the odds.
 */
#include "game/UI/Gacha/RewardGacha.h"

#include <algorithm>

#include "game/Utils/SectionSettings.h"

namespace game {

bool RewardGacha::SameReward(const RewardGacha& other) const {
    if (rewardType != other.rewardType) return false;
    switch (rewardType) {
        case RewardType::Coin:
            // Coin pieces of 50 and 100 are different prizes, while two hats of the same Type
            // match whatever their amounts.
            return amount == other.amount;
        case RewardType::Line:
            return _shopLineItem.Type == other._shopLineItem.Type;
        case RewardType::Hat:
            return _shopHatItem.Type == other._shopHatItem.Type;
        case RewardType::Weapon:
            return _shopWeaponItem.Type == other._shopWeaponItem.Type;
    }
    return false;
}

bool RewardGacha::IsOwned() const {
    auto has = [](const auto& list, auto item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    switch (rewardType) {
        case RewardType::Line:
            return has(SectionSettings::GetListLineActives(), _shopLineItem.Type);
        case RewardType::Hat:
            return has(SectionSettings::GetListHatActives(), _shopHatItem.Type);
        case RewardType::Weapon:
            return has(SectionSettings::GetListWeaponActives(), _shopWeaponItem.Type);
        case RewardType::Coin:
            // Coins can be won repeatedly, so a coin piece keeps its weight.
            return false;
    }
    return false;
}

ENGINE_REGISTER_COMPONENT(RewardGacha)

}  // namespace game
