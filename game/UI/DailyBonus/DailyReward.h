#pragma once
// The daily reward calendar, a popup over the home screen: a row of day cells, one claimable per calendar
// day in order (day 1, then day 2 on a later day, ...; after the last day it starts again at day 1;
// missed days do not reset the run). The home screen keeps the claimable state and its badge current.
//
// Time is the player's local wall clock, compared clock face to clock face, and the claim is stored as
// its calendar date at 00:00:01: the next day is claimable from 00:00:01 of the following calendar day,
// whatever the hour, the daylight-saving changes or the time zone. A clock set back before the stored
// time makes nothing claimable until it passes a full day beyond it. A stored time that does not parse, is
// missing after a claim, or lies more than a year ahead, is logged and counted as a claim today, so
// tomorrow goes on; one more than a year ahead is also kept aside and holds again once the clock is back
// past it, so setting the clock back and restoring it gives no second claim on one day. A stored day
// outside the calendar reads clamped into it, with one warning.
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "game/Utils/DateTime.h"

namespace game {

class DailyRewardItem;
class UnlockRandomItem;

class DailyReward : public engine::Component {
  public:
    static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
    static constexpr const char* LAST_REWARD = "LastReward";
    // The claim time that lay more than a year ahead when the clock was set back (empty: none).
    static constexpr const char* LAST_REWARD_TIME_SET_ASIDE = "LastRewardTimeSetAside";
    static constexpr float kCheckInterval = 3;  // seconds of frame time between the periodic checks
    static constexpr int kFarAheadDays = 366;   // a stored time further ahead no clock change explains

    engine::Ref<engine::SceneObject> btnClose;
    engine::Ref<engine::SceneObject> btnNotification;  // the badge on the home screen's daily button
    engine::Ref<UnlockRandomItem> unlockRandomSkin;
    std::vector<engine::Ref<DailyRewardItem>> rewards;  // in day order

    DateTime lastRewardTime;
    int availableReward = 0;  // the claimable day, or the last claimed one when none is claimable
    int lastReward = 0;       // the last claimed day, 0 after the calendar has wrapped
    float timeToShow = 0;

    // Asked by the home screen when it opens (false) and on every frame while it is up (true).
    void CheckRewards(bool isRunOnUpdate);
    void OnOpen();
    void OnClickClose();
    void OnClose();
    // Records the claim of the claimable day; false (and an error line) when there is none to claim.
    bool ClaimPrize(const DailyRewardItem& cell);
    bool Claimable() const { return availableReward > 0 && availableReward != lastReward; }

    template <class F>
    static void Describe(F& f) {
        f.Field("btnClose", &DailyReward::btnClose);
        f.Field("btnNotification", &DailyReward::btnNotification);
        f.Field("unlockRandomSkin", &DailyReward::unlockRandomSkin);
        f.Field("rewards", &DailyReward::rewards);
        f.Method("OnClickClose", &DailyReward::OnClickClose);
        f.Method("OnClose", &DailyReward::OnClose);
    }

  private:
    void Show(int available, bool badge);
    int StoredLastReward();
    // The claim set aside, put back when the clock has come back past it and it is later than `stored`.
    std::optional<DateTime> SetAsideClaim(const DateTime& now, const DateTime& stored);
    // Rewrites an unusable stored time as a claim today; nothing is claimable until tomorrow.
    void Reanchor(const std::string& text, const char* why);
};

}  // namespace game
