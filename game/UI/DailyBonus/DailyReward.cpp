/*
 * Works out from the stored last claimed day and claim time which day cell can be claimed, and
 * records the claim. CheckRewards rereads both whenever it gets past its timer, settles on a day
 * and hands it to Show, which sets the badge and refreshes the cells. The state lies in
 * availableReward and lastReward: a day is claimable while they differ and the former is above 0,
 * and ClaimPrize ends that by making them equal. Until a first check has run, availableReward is 0
 * and a claim is refused.
 */
#include "game/UI/DailyBonus/DailyReward.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceConversion.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/Shop/UnlockRandomItem.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/DailyBonus/DailyRewardItem.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"

namespace game {
namespace {

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

// Null unless the home popup is active and has an ad, so opening or closing the calendar elsewhere
// leaves the ad as it is.
engine::SceneObject* HomeNativeAd() {
    UIController* ui = UIController::instance.get();
    if (!ui || !ui->home || !ui->home->gameObject()->activeInHierarchy() || !ui->home->nativeAd)
        return nullptr;
    return ui->home->nativeAd->gameObject();
}

void SetActive(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The calendar date of `moment` at 00:00:01, on no particular clock.
DateTime DayStart(const DateTime& moment) {
    // Dropping the hour makes a claim at 23:50 on the 5th a full 24 hours old at 00:00:01 on the
    // 6th.
    return DateTime::FromFields(moment.Year(), moment.Month(), moment.Day(), 0, 0, 1);
}

}  // namespace

void DailyReward::CheckRewards(bool isRunOnUpdate) {
    // Per-frame calls only add up frame time until kCheckInterval is reached; a call with false
    // checks at once and restarts the count.
    if (isRunOnUpdate && timeToShow < kCheckInterval) {
        timeToShow += engine::Time::deltaTime();
        return;
    }
    timeToShow = 0;
    lastReward = StoredLastReward();
    std::string text = Store().GetString(LAST_REWARD_TIME, "");
    if (text.empty() && lastReward == 0) return Show(1, true);
    if (text.empty()) return Reanchor(text, "is missing though a day was claimed");

    const DateTime now = DateTime::Now();
    std::optional<DateTime> parsed = DateTime::ParseRoundTrip(text);
    if (!parsed) return Reanchor(text, "is not a date-time like 2024-03-05T00:00:01.0000000");
    if (std::optional<DateTime> aside = SetAsideClaim(now, *parsed)) parsed = aside;
    lastRewardTime = *parsed;
    const double hours = std::chrono::duration<double, std::ratio<3600>>(now - lastRewardTime).count();
    if (hours < -24.0 * kFarAheadDays) {
        // The clock was set back, or the claim was stored under a clock far ahead: either way the calendar
        // goes on from today, and the claim is kept aside for when the clock reaches it again.
        Store().SetString(LAST_REWARD_TIME_SET_ASIDE, text);
        return Reanchor(text, "lies more than a year ahead of the clock");
    }
    engine::Log::Info(" Last claim was " + std::to_string(static_cast<long long>(hours)) + " hours ago.");

    const auto days = static_cast<long long>(std::fabs(hours) / 24);
    // Showing lastReward as the available day makes the two equal, which is what turns Claimable
    // off.
    if (days < 1 || hours <= 0) return Show(lastReward, false);
    // With 7 cells, a last day of 3 offers day 4, while 7 falls through to the wrap below.
    if (lastReward != static_cast<int>(rewards.size())) {
        Show(lastReward + 1, true);
        engine::Log::Info(" Available Reward " + std::to_string(availableReward) + " Last Reward " +
                          std::to_string(lastReward));
        return;
    }
    lastReward = 0;  // the calendar wraps; the stored day stays until the next claim
    Show(1, true);
}

int DailyReward::StoredLastReward() {
    const int stored = Store().GetInt(LAST_REWARD, 0);
    const int days = static_cast<int>(rewards.size());
    const int day = std::clamp(stored, 0, days);
    if (day != stored) {
        engine::Log::Warning(std::string(LAST_REWARD) + " holds " + std::to_string(stored) +
                             ", expected a day from 0 to " + std::to_string(days) + "; reading it as " +
                             std::to_string(day));
        // Written back so that the next periodic check finds a valid day and doesn't warn again.
        // With 7 cells, a stored 9 becomes 7.
        Store().SetInt(LAST_REWARD, day);
    }
    return day;
}

std::optional<DateTime> DailyReward::SetAsideClaim(const DateTime& now, const DateTime& stored) {
    const std::string text = Store().GetString(LAST_REWARD_TIME_SET_ASIDE, "");
    if (text.empty()) return std::nullopt;
    const std::optional<DateTime> aside = DateTime::ParseRoundTrip(text);
    if (aside && now - *aside < DateTime::Ticks(0)) return std::nullopt;  // the clock is not back there yet
    Store().DeleteKey(LAST_REWARD_TIME_SET_ASIDE);
    // Only a later claim may replace the stored one. With 2026-03-10 set aside and 2024-03-05
    // stored, noon on 2026-03-10 counts 12 hours instead of two years, so nothing is claimable.
    if (!aside || *aside - stored <= DateTime::Ticks(0)) return std::nullopt;
    // The clock is back past the claim set aside when it was set back: that claim holds again, so restoring
    // the clock gives no second claim on a day already claimed.
    engine::Log::Info(std::string(LAST_REWARD_TIME) + " is " + text +
                      " again, the claim set aside when the clock " + "was set back");
    // The set-aside key is already deleted, so later checks find the restored claim only here.
    Store().SetString(LAST_REWARD_TIME, text);
    return aside;
}

void DailyReward::Reanchor(const std::string& text, const char* why) {
    engine::Log::Error(std::string(LAST_REWARD_TIME) + " " + engine::PreferenceConversion::Quoted(text) +
                       " " + why + "; counting it as a claim today, the next day is due tomorrow");
    lastRewardTime = DayStart(DateTime::Now());
    Store().SetString(LAST_REWARD_TIME, lastRewardTime.ToRoundTripString());
    Show(lastReward, false);
}

// The new day and the back pointer are set before UpdateUI, so a cell that reads them while
// refreshing sees the current state. Callers settle lastReward first for the same reason.
void DailyReward::Show(int available, bool badge) {
    availableReward = available;
    SetActive(btnNotification.get(), badge);
    for (auto& cell : rewards) {
        if (!cell) continue;
        cell->dailyReward = this;
        cell->UpdateUI();
    }
}

bool DailyReward::ClaimPrize(const DailyRewardItem& cell) {
    SetActive(btnNotification.get(), false);
    if (!Claimable() || cell.day != availableReward) {
        engine::Log::Error("Error! The player is trying to claim the same reward twice.");
        return false;
    }
    engine::Log::Info(" Reward [" + cell.gameObject()->name() + "] Claimed!");
    Store().SetInt(LAST_REWARD, availableReward);
    Store().SetString(LAST_REWARD_TIME, DayStart(DateTime::Now()).ToRoundTripString());
    // Now equal to availableReward, so a second claim is refused until a check offers another day.
    lastReward = Store().GetInt(LAST_REWARD, 0);
    for (auto& each : rewards)
        if (each) each->UpdateUI();
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->ChoseItemOnShop);
    return true;
}

void DailyReward::OnOpen() {
    gameObject()->SetActive(true);
    CheckRewards(false);
    if (btnClose) {
        engine::Transform* close = btnClose->transform();
        // The close button stays invisible for 0.6 s, then grows to full size in 0.25 s.
        close->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(close, 1, 0.25f).SetDelay(0.6f).SetEase(engine::Ease::OutBack);
    }
    if (unlockRandomSkin) unlockRandomSkin->TryGetRandomItem();
    SetActive(HomeNativeAd(), false);
}

void DailyReward::OnClickClose() {
    // Closing by the button first claims a day still pending, whereas OnClose alone leaves it
    // unclaimed. Claimable is tested for each cell, so once the claim is recorded the rest are
    // passed over.
    for (auto& cell : rewards)
        if (cell && cell->day == availableReward && Claimable()) cell->ClaimPrize();
    OnClose();
}

void DailyReward::OnClose() {
    SetActive(HomeNativeAd(), true);
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(DailyReward)

}  // namespace game
