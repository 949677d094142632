/*
 * Pairs rewarded ads with their completion actions in a queue ordered by opening: Opened appends
 * an entry, Rewarded removes it and runs its action.
 */
#include "game/AdsManager/Mediations/RewardLedger.h"

namespace game {

void RewardLedger::Opened(const std::string& adId, std::function<void()>& pending) {
    opened_.push_back({adId, std::move(pending)});
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    pending = nullptr;
    if (opened_.size() > kRemembered) opened_.pop_front();
}

void RewardLedger::Rewarded(const std::string& adId, std::function<void()>& pending) {
    std::function<void()> action;
    bool known = false;
    for (auto it = opened_.begin(); it != opened_.end(); ++it)
        if (it->adId == adId) {
            action = std::move(it->action);
            opened_.erase(it);
            known = true;
            break;
        }
    if (!known) {
        action = std::move(pending);
        pending = nullptr;
    }
    // The entry is already erased here, so the action may itself call back into the ledger.
    if (action) action();
}

}  // namespace game
