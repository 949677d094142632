#pragma once
// The shipped game on a pinned wall clock, with the daily reward screen's cells and badge at hand.
#include <chrono>
#include <ctime>
#include <functional>
#include <string>

#include "game/UI/DailyBonus/DailyReward.h"
#include "game/UI/DailyBonus/DailyRewardItem.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/Utils/PinnedClock.h"

namespace game::test {

class DailyRewardTest : public GameScreensTest {
  protected:
    using Instant = std::chrono::system_clock::time_point;

    DailyReward* Daily() { return ui->dailyReward.get(); }
    DailyRewardItem* Cell(int day) { return Daily()->rewards[static_cast<size_t>(day - 1)].get(); }
    bool Badge() { return Active("Home/BtnDailyReward/Badge"); }
    // The local clock of the pinned zone reads these fields now (a day past the month's end runs on into
    // the next month; a wall time that a daylight-saving change skips or repeats is as mktime takes it).
    void SetLocal(int y, unsigned m, unsigned d, int hour, int minute, int second) {
        std::tm fields{};
        fields.tm_year = y - 1900;
        fields.tm_mon = static_cast<int>(m) - 1;
        fields.tm_mday = static_cast<int>(d);
        fields.tm_hour = hour;
        fields.tm_min = minute;
        fields.tm_sec = second;
        fields.tm_isdst = -1;
        clock.SetNow(std::chrono::system_clock::from_time_t(std::mktime(&fields)));
    }
    void Check() { Daily()->CheckRewards(false); }
    bool Claimable() { return Daily()->Claimable(); }
    int StoredDay() { return store().GetInt(DailyReward::LAST_REWARD, 0); }
    std::string StoredTime() { return store().GetString(DailyReward::LAST_REWARD_TIME, ""); }
    // Presets a claim of `day` stored as `time`, as an earlier session would have left it.
    static std::function<void()> Claimed(int day, std::string time) {
        return [day, time] {
            engine::PreferenceStore::Current().SetInt(DailyReward::LAST_REWARD, day);
            engine::PreferenceStore::Current().SetString(DailyReward::LAST_REWARD_TIME, time);
        };
    }
    // Opens the screen from the home button and taps the claimable day's cell.
    void ClaimThroughScreen(int day) {
        Press("Home/BtnDailyReward");
        Step();
        Press("DailyReward/Card/Days/Day" + std::to_string(day));
        Step();
        Daily()->OnClose();
    }
    std::string Look(int day) {
        const auto& sprite = Cell(day)->image->sprite();
        return sprite ? sprite->name : "";
    }

    PinnedClock clock{"UTC0"};
};

}  // namespace game::test
