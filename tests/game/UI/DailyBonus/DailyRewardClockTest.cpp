// The daily reward when the player's clock misbehaves: time zones moved by twelve hours between starts,
// daylight-saving changes, and a stored claim time that does not parse or lies absurdly far ahead.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "game/UI/DailyBonus/DailyRewardFixture.h"

namespace game::test {
namespace {

// Steps through UTC instants, claiming whenever a day is due, and keeps which day was claimed on which
// local calendar date.
class DailyRewardClock : public DailyRewardTest {
  protected:
    // The date is kept as text so that it can serve as a map key and be printed in failures.
    struct Claim {
        int day;
        std::string localDate;
    };
    // Opens the screen and closes it again, since closing claims the pending day. Day and date are
    // read first because the claim changes what the screen holds. A failed ASSERT leaves only this
    // helper, and that claim is then not recorded.
    void ClaimIfDue() {
        if (!Claimable()) return;
        const std::string date = LocalDate();
        const int day = Daily()->availableReward;
        Daily()->OnOpen();
        Daily()->OnClickClose();
        ASSERT_EQ(StoredDay(), day);
        claims.push_back({day, date});
    }
    // Follows the zone set at the moment of the call, so one instant can give two dates under two
    // zones.
    std::string LocalDate() {
        const DateTime now = DateTime::Now();
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.Year(), now.Month(), now.Day());
        return date;
    }
    // Holds only for a walk that starts on a fresh install, as the first claim must be day 1:
    // claim 0 gives day 1, claim 6 day 7, claim 7 day 1 again.
    void ExpectOneClaimPerDateAndNoDaySkipped() {
        std::map<std::string, int> perDate;
        for (size_t i = 0; i < claims.size(); ++i) {
            EXPECT_EQ(++perDate[claims[i].localDate], 1) << "two claims on " << claims[i].localDate;
            EXPECT_EQ(claims[i].day, static_cast<int>(i % 7) + 1) << "claim " << i << " skipped a day";
        }
    }
    std::vector<Claim> claims;
};

TEST_F(DailyRewardClock, TheTimeZoneMovedTwelveHoursEitherWayBetweenStartsGivesOneClaimADateAndSkipsNoDay) {
    // POSIX zone signs run backwards: XST-12 is twelve hours ahead of UTC and YST+12 twelve
    // behind. Each start therefore moves the local clock by twelve hours on top of the time that
    // passed.
    const char* zones[] = {"XST-12", "UTC0", "YST+12", "UTC0"};
    auto instant = PinnedClock::Utc(2024, 3, 5, 6, 0, 0);
    clock.SetNow(instant);
    StartOnHome();
    for (int step = 0; step < 30; ++step) {
        PinnedClock::SetZone(zones[step % 4]);
        clock.SetNow(instant);
        Restart([] { SectionSettings::SetFirstOpen(false); });
        ClaimIfDue();
        // Seven hours do not divide a day, so the starts fall at changing times of day. At step 0
        // it is 18:00 on 5 March local time; at step 2, fourteen hours later, it is 08:00 on the
        // same date, which must not give a second claim.
        instant += std::chrono::hours(7);
    }
    ExpectOneClaimPerDateAndNoDaySkipped();
    EXPECT_GE(claims.size(), 6u) << "about one claim for each of the nine days walked";
}

TEST_F(DailyRewardClock, DaylightSavingChangesKeepTheNextDayDueFromOneSecondPastLocalMidnight) {
    // The rule switches on the last Sunday of March at 02:00 and on the last Sunday of October at
    // 03:00.
    PinnedClock::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Spring forward on 31 March 2024 (a 23 h day), fall back on 27 October (a 25 h day).
    for (auto [month, first] : {std::pair{3u, 29u}, std::pair{10u, 25u}}) {
        // October goes on from the save March left, so its first claim is day 6, not day 1. That
        // is why the days are compared with their neighbours below and not with the index.
        claims.clear();
        SetLocal(2024, month, first, 23, 59, 0);
        if (month == 3)
            StartOnHome();
        else
            Restart([] { SectionSettings::SetFirstOpen(false); });
        ClaimIfDue();
        // The day number may run past the month: 32 March is normalised to 1 April by mktime.
        for (unsigned day = first + 1; day <= first + 4; ++day) {
            // Due times follow the local wall clock, not elapsed hours. From 00:00:01 on 31 March
            // to the same time on 1 April only 23 hours pass, yet the day is due; on 28 October at
            // 00:00:00 almost 25 have passed and it is not.
            SetLocal(2024, month, day, 0, 0, 0);
            Check();
            EXPECT_FALSE(Claimable()) << month << "-" << day << " 00:00:00";
            SetLocal(2024, month, day, 0, 0, 1);
            Check();
            EXPECT_TRUE(Claimable()) << month << "-" << day << " 00:00:01";
            ClaimIfDue();
        }
        EXPECT_EQ(claims.size(), 5u) << "month " << month;
        for (size_t i = 1; i < claims.size(); ++i) EXPECT_EQ(claims[i].day, claims[i - 1].day % 7 + 1);
    }
}

TEST_F(DailyRewardClock, AnHourlyWalkAcrossBothDaylightSavingChangesClaimsOnceEachDate) {
    PinnedClock::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
    std::set<std::string> dates;
    for (auto [month, first] : {std::pair{3u, 29u}, std::pair{10u, 25u}}) {
        // Stepping in UTC meets the autumn hour twice: on 27 October 00:30 and 01:30 UTC both read
        // 02:30 local time.
        auto instant = PinnedClock::Utc(2024, month, first, 0, 30, 0);
        clock.SetNow(instant);
        if (month == 3) StartOnHome();
        for (int hour = 0; hour < 24 * 5; ++hour) {
            clock.SetNow(instant);
            dates.insert(LocalDate());
            Check();
            ClaimIfDue();
            instant += std::chrono::hours(1);
        }
    }
    ExpectOneClaimPerDateAndNoDaySkipped();
    // Each stretch of 120 hours touches six local dates, 29 March to 3 April and 25 to 30 October,
    // so twelve claims are expected, days 1 to 7 and then 1 to 5.
    EXPECT_EQ(claims.size(), dates.size()) << "a claim on every date walked";
}

struct BadStoredTime {
    const char* what;
    const char* text;
};

class DailyRewardBadTime : public DailyRewardTest, public testing::WithParamInterface<BadStoredTime> {};

// A bad time is replaced by today's at 00:00:01 while the stored day stays 3. Opening, closing,
// several periodic checks and a restart must then pay nothing, and day 4 comes at 00:00:01 on 10
// March.
TEST_P(DailyRewardBadTime, IsLoggedOnceCountsAsAClaimTodayAndTheNextDayComesTomorrow) {
    SetLocal(2024, 3, 9, 15, 0, 0);
    StartOnHome(Claimed(3, GetParam().text));
    const int coins = SectionSettings::NumberOfCoin();
    EXPECT_FALSE(Claimable()) << GetParam().what;
    EXPECT_FALSE(Badge());
    Daily()->OnOpen();
    Daily()->OnClickClose();
    Advance(3 * DailyReward::kCheckInterval);
    Restart([] { SectionSettings::SetFirstOpen(false); });
    Advance(LoadingTime);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), coins) << "nothing granted today";
    EXPECT_EQ(StoredTime(), "2024-03-09T00:00:01.0000000");
    EXPECT_EQ(StoredDay(), 3);

    SetLocal(2024, 3, 10, 0, 0, 1);
    Check();
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(Daily()->availableReward, 4) << "no day skipped";
}

// The periodic checks and the opened screen read the stored time again, but only the first reading
// may log it.
TEST_P(DailyRewardBadTime, WritesOneLogLine) {
    SetLocal(2024, 3, 9, 15, 0, 0);
    StartOnHome(Claimed(3, GetParam().text));
    Advance(3 * DailyReward::kCheckInterval);
    Daily()->OnOpen();
    Daily()->OnClose();
    EXPECT_EQ(log().Count("LastRewardTime \""), 1) << GetParam().what;
}

// The text without a fraction would be yesterday, and so due today, if it were read leniently. The
// years 2026 and 9999 are well formed and are refused for lying too far ahead.
INSTANTIATE_TEST_SUITE_P(Texts, DailyRewardBadTime,
                         testing::Values(BadStoredTime{"not a date", "yesterday"},
                                         BadStoredTime{"no fraction", "2024-03-08T00:00:01"},
                                         BadStoredTime{"a month 13", "2024-13-08T00:00:01.0000000"},
                                         BadStoredTime{"year 9999", "9999-12-31T00:00:01.0000000"},
                                         BadStoredTime{"two years ahead", "2026-03-09T00:00:01.0000000"},
                                         BadStoredTime{"missing after a claim", ""}));

TEST_F(DailyRewardTest, AHugeStoredTimeIsQuotedInItsFirstFortyCharacters) {
    SetLocal(2024, 3, 9, 15, 0, 0);
    // A megabyte of sevens: the log must quote a short piece of it, not the whole text.
    StartOnHome(Claimed(3, std::string(1 << 20, '7')));
    for (const engine::LogLine& line : log().Lines()) {
        if (line.text.starts_with("LastRewardTime")) {
            EXPECT_LT(line.text.size(), 200u) << line.text.substr(0, 200);
        }
    }
    EXPECT_EQ(log().Count("LastRewardTime \"" + std::string(40, '7') + "...\""), 1);
}

// A clock set back by more than a year and then restored: the claim of the real day holds again, so the
// real day gives one claim, and the days played on the set-back clock go on from where they were.
TEST_F(DailyRewardClock, AClockSetBackMoreThanAYearAndRestoredGivesNoSecondClaimThatDay) {
    // The stored day 2 makes this claim day 3. The set-back clock then gives day 4 on its second
    // date, and the restored clock gives day 5 on 6 January.
    SetLocal(2027, 1, 5, 9, 0, 0);
    StartOnHome(Claimed(2, "2027-01-04T00:00:01.0000000"));
    ClaimIfDue();
    ASSERT_EQ(claims.size(), 1u);
    // The claim of January 2027 now lies more than a year ahead, so it counts as made today and
    // the next day comes due on 2 June.
    SetLocal(2025, 6, 1, 12, 0, 0);
    Check();
    EXPECT_FALSE(Claimable());
    EXPECT_EQ(log().Count("lies more than a year ahead"), 1);
    SetLocal(2025, 6, 2, 12, 0, 0);
    Check();
    ClaimIfDue();
    ASSERT_EQ(claims.size(), 2u) << "a new day on the set-back clock";
    EXPECT_EQ(claims[1].day, 4);

    SetLocal(2027, 1, 5, 18, 0, 0);
    Check();
    EXPECT_FALSE(Claimable()) << "2027-01-05 was claimed already";
    EXPECT_EQ(StoredTime(), "2027-01-05T00:00:01.0000000");
    Restart([] { SectionSettings::SetFirstOpen(false); });
    Advance(LoadingTime);
    EXPECT_FALSE(Claimable());
    SetLocal(2027, 1, 6, 0, 0, 1);
    Check();
    ASSERT_TRUE(Claimable());
    EXPECT_EQ(Daily()->availableReward, 5);
    // The count was 1 before the restart, so the log counted here starts afresh with the new
    // session.
    EXPECT_EQ(log().Count("lies more than a year ahead"), 0) << "not again after the restart";
}

// A stored day outside 0..7 made every day look claimed, for good and silently.
class DailyRewardBadDay : public DailyRewardTest, public testing::WithParamInterface<int> {};

// 8, 100 and the largest int clamp to 7, after which the calendar wraps to day 1; negative values
// clamp to 0, after which day 1 is next too. Both ends therefore expect the same offer.
TEST_P(DailyRewardBadDay, ReadsClampedWithOneWarningAndTheNextDayCanBeClaimed) {
    SetLocal(2024, 3, 9, 15, 0, 0);
    StartOnHome(Claimed(GetParam(), "2024-03-08T00:00:01.0000000"));
    Advance(3 * DailyReward::kCheckInterval);
    EXPECT_TRUE(Badge());
    ASSERT_TRUE(Claimable());
    EXPECT_EQ(Daily()->availableReward, 1) << "day 7 done, or never claimed: the calendar starts again";
    ClaimThroughScreen(1);
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(StoredTime(), "2024-03-09T00:00:01.0000000");
    EXPECT_EQ(log().Count("LastReward holds"), 1);
}

// The int limits are included because adding one to the largest, or subtracting one from the
// smallest, before clamping would overflow.
INSTANTIATE_TEST_SUITE_P(Days, DailyRewardBadDay,
                         testing::Values(8, 100, -1, std::numeric_limits<int>::max(),
                                         std::numeric_limits<int>::min()));

}  // namespace
}  // namespace game::test
