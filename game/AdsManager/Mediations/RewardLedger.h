#pragma once
// Which completion action belongs to which rewarded ad. A network raises its reward on a thread of its
// own, so the reward of one ad can reach the main thread after the next rewarded show has replaced the
// wrapper's OnRewardEarned; each opened ad therefore keeps the action it was shown with, and its reward
// runs exactly that action, once. Main thread only.
#include <deque>
#include <functional>
#include <string>

namespace game {

class RewardLedger {
  public:
    // An ad closed without a reward is forgotten once this many newer ones have opened.
    static constexpr size_t kRemembered = 32;

    // Ad `adId` opened: it takes the pending action (which is cleared).
    void Opened(const std::string& adId, std::function<void()>& pending);
    // The reward of ad `adId`: runs its action once; an ad never seen opening uses (and clears) `pending`.
    void Rewarded(const std::string& adId, std::function<void()>& pending);

  private:
    struct Entry {
        std::string adId;
        std::function<void()> action;
    };
    std::deque<Entry> opened_;
};

}  // namespace game
