/*
 * Compares two gacha rewards by kind first, then by the one field that identifies a prize of that
 * kind.
 */
#include "game/UI/Gacha/RewardGacha.h"

namespace game {

bool RewardGacha::SameReward(const RewardGacha& other) const {
    if (rewardType != other.rewardType) return false;
    switch (rewardType) {
        case RewardType::Coin:
            return amount == other.amount;
        case RewardType::Line:
            return _shopLineItem.Type == other._shopLineItem.Type;
        case RewardType::Hat:
            return _shopHatItem.Type == other._shopHatItem.Type;
        // Weapon pieces carry nothing to compare, so they all count as one prize.
        case RewardType::Weapon:
            return true;
    }
    return false;
}

ENGINE_REGISTER_COMPONENT(RewardGacha)

}  // namespace game
