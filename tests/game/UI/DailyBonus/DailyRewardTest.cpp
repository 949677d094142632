// The daily reward's claim rules on a pinned wall clock: a fresh install, the next day from 00:00:01,
// missed days, the wrap after the last day, closing the screen, and the cells' looks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateParser.h"
#include "engine/testing/Harness.h"
#include "game/Shop/ShopPopup.h"
#include "game/UI/DailyBonus/DailyRewardFixture.h"
#include "game/UI/Gacha/RewardGacha.h"

namespace game::test {
namespace {

// Drives the daily reward as a player does, by pressing the home button, the day cells and the
// close button, and compares the store, the coins, the badge and the sprites. A claim is kept as a
// day number and a local date at 00:00:01, and the next day falls due one calendar day after that.
// The tests pin the clock and preset the store before StartOnHome, because the start reads both; a
// clock moved later shows only after a check. The last test stands apart: it builds small
// templates with unpayable amounts and reads the load errors.
constexpr const char* kClaimed = "Sprites/UI/DayClaimed";
constexpr const char* kAvailable = "Sprites/UI/DayAvailable";
constexpr const char* kFuture = "Sprites/UI/DayLocked";

TEST_F(DailyRewardTest, FreshInstallOffersDayOneAndStoresTheClaimAsTheDayAtOneSecondPastMidnight) {
    // The odd time of day shows that the stored text drops it and keeps only the date.
    SetLocal(2024, 3, 5, 14, 7, 9);
    StartOnHome();
    EXPECT_TRUE(Badge());
    EXPECT_EQ(Daily()->availableReward, 1);
    EXPECT_TRUE(Claimable());
    const int coins = SectionSettings::NumberOfCoin();
    Press("Home/BtnDailyReward");
    Step();
    EXPECT_EQ(Look(1), kAvailable);
    EXPECT_EQ(Look(2), kFuture);
    Press("DailyReward/Card/Days/Day1");
    Step();
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(StoredTime(), "2024-03-05T00:00:01.0000000");
    // The stored total rises with the tap, while the counter on screen is compared only after the
    // coins have landed.
    EXPECT_EQ(SectionSettings::NumberOfCoin(), coins + Cell(1)->coinAmount);
    EXPECT_TRUE(ui->isFlyingCoin) << "the coins fly into the counter";
    Advance(2);
    EXPECT_FALSE(ui->isFlyingCoin);
    EXPECT_EQ(ui->coinText->text(), std::to_string(coins + Cell(1)->coinAmount)) << "the counter shows them";
    EXPECT_FALSE(Badge());
    EXPECT_EQ(Look(1), kClaimed);
    EXPECT_FALSE(Cell(1)->button->interactable());
    EXPECT_EQ(Lines(" Reward [Day1] Claimed!"), 1);

    // A tap and a close are both ways to claim, so both are tried once the day is taken.
    Press("DailyReward/Card/Days/Day1");
    Daily()->OnClickClose();
    Step();
    EXPECT_EQ(SectionSettings::NumberOfCoin(), coins + Cell(1)->coinAmount) << "one claim a day";
}

TEST_F(DailyRewardTest, AClaimAtOneMinuteToMidnightMakesTheNextDayDueAtOneSecondPastMidnightNotBefore) {
    SetLocal(2024, 3, 5, 23, 59, 0);
    StartOnHome();
    ClaimThroughScreen(1);
    SetLocal(2024, 3, 6, 0, 0, 0);
    Check();
    EXPECT_FALSE(Claimable());
    EXPECT_FALSE(Badge());
    SetLocal(2024, 3, 6, 0, 0, 1);
    // Running the frames past one interval, and not calling Check, proves that the home screen
    // looks again by itself.
    Advance(DailyReward::kCheckInterval + 0.1f);
    EXPECT_TRUE(Badge()) << "the home screen's periodic check finds it";
    EXPECT_EQ(Daily()->availableReward, 2);
}

struct LaterStart {
    const char* what;
    int storedDay;
    const char* storedTime;
    int y, m, d, hour;  // the local clock at the start
    bool claimable;
    // When nothing is due this is the stored day, not the one after it: the "same day" row stores
    // 1 and expects 1.
    int available;
};

class DailyRewardLater : public DailyRewardTest, public testing::WithParamInterface<LaterStart> {};

TEST_P(DailyRewardLater, OffersTheDayTheRulesGive) {
    const LaterStart& row = GetParam();
    // Rows give whole hours only; the seconds around midnight have their own tests.
    SetLocal(row.y, static_cast<unsigned>(row.m), static_cast<unsigned>(row.d), row.hour, 0, 0);
    StartOnHome(Claimed(row.storedDay, row.storedTime));
    EXPECT_EQ(Claimable(), row.claimable) << row.what;
    EXPECT_EQ(Badge(), row.claimable) << row.what;
    EXPECT_EQ(Daily()->availableReward, row.available) << row.what;
}

// Missed days neither skip nor reset: day 2 stored on 5 March offers day 3 ten days later. Day 7
// is followed by day 1. A stored time later than the clock blocks the claim, and a trailing offset
// is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Starts, DailyRewardLater,
    testing::Values(
        LaterStart{"same day", 1, "2024-03-05T00:00:01.0000000", 2024, 3, 5, 22, false, 1},
        LaterStart{"next day", 1, "2024-03-05T00:00:01.0000000", 2024, 3, 6, 8, true, 2},
        LaterStart{"ten days later, no reset", 2, "2024-03-05T00:00:01.0000000", 2024, 3, 15, 8, true, 3},
        LaterStart{"weeks later", 4, "2024-03-05T00:00:01.0000000", 2024, 5, 1, 8, true, 5},
        LaterStart{"clock set back a day", 3, "2024-03-05T00:00:01.0000000", 2024, 3, 4, 12, false, 3},
        LaterStart{"clock back, before a full day past the claim", 3, "2024-03-05T00:00:01.0000000", 2024, 3,
                   5, 23, false, 3},
        LaterStart{"a claim stored with an offset", 1, "2024-03-05T00:00:01.0000000+00:00", 2024, 3, 6, 1,
                   true, 2},
        LaterStart{"after day seven, day one", 7, "2024-03-05T00:00:01.0000000", 2024, 3, 6, 8, true, 1}));

// The claim lies ahead of the clock at the start. Reaching its date is not enough: 6 March
// 00:00:00 is one second short of a full day past it, and day 4 is offered a second later.
TEST_F(DailyRewardTest, ASetBackClockWaitsAFullDayPastTheStoredTime) {
    SetLocal(2024, 3, 4, 12, 0, 0);
    StartOnHome(Claimed(3, "2024-03-05T00:00:01.0000000"));
    for (int day : {5, 6}) {
        SetLocal(2024, 3, static_cast<unsigned>(day), 0, 0, 0);
        Check();
        EXPECT_FALSE(Claimable()) << "3-" << day << " 00:00:00";
    }
    SetLocal(2024, 3, 6, 0, 0, 1);
    Check();
    EXPECT_TRUE(Claimable());
    EXPECT_EQ(Daily()->availableReward, 4);
}

TEST_F(DailyRewardTest, AfterDaySevenTheNextDayOffersDayOneAndTheOtherCellsLookLikeFutureDays) {
    SetLocal(2024, 3, 6, 9, 0, 0);
    StartOnHome(Claimed(7, "2024-03-05T00:00:01.0000000"));
    Press("Home/BtnDailyReward");
    Step();
    EXPECT_EQ(Look(1), kAvailable);
    // With day 7 stored, a plain "day up to the stored one is claimed" rule would draw these cells
    // as claimed; the new round has to show them locked.
    for (int day = 2; day <= 7; ++day) EXPECT_EQ(Look(day), kFuture) << day;
    Press("DailyReward/Card/Days/Day1");
    Step();
    // The stored day goes from 7 back to 1, not on to 8.
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(StoredTime(), "2024-03-06T00:00:01.0000000");
}

TEST_F(DailyRewardTest, MidWeekCellsShowClaimedDaysTodayAndFutureDays) {
    SetLocal(2024, 3, 9, 9, 0, 0);
    StartOnHome(Claimed(3, "2024-03-08T00:00:01.0000000"));
    Press("Home/BtnDailyReward");
    Step();
    // With day 3 stored, the cells split into 1 to 3 claimed, 4 available and 5 to 7 locked.
    for (int day = 1; day <= 3; ++day) EXPECT_EQ(Look(day), kClaimed) << day;
    EXPECT_EQ(Look(4), kAvailable);
    EXPECT_TRUE(Cell(4)->button->interactable());
    for (int day = 5; day <= 7; ++day) {
        EXPECT_EQ(Look(day), kFuture) << day;
        EXPECT_FALSE(Cell(day)->button->interactable()) << day;
    }
    // An item is hidden once its day is claimed but shown ahead of time on a day still locked.
    EXPECT_FALSE(Cell(3)->_rewardSkinObj->activeSelf()) << "a claimed day shows no item";
    EXPECT_TRUE(Cell(5)->_rewardSkinObj->activeSelf());
}

TEST_F(DailyRewardTest, ClosingTheScreenClaimsThePendingDayWithItsCoinsAndItem) {
    SetLocal(2024, 3, 9, 9, 0, 0);
    StartOnHome(Claimed(2, "2024-03-08T00:00:01.0000000"));
    Press("Home/BtnDailyReward");
    Step();
    DailyRewardItem* day3 = Cell(3);
    // Day 3 must carry an item, or the count of owned items at the end would have nothing to show.
    ASSERT_TRUE(day3->rewardItem);
    ASSERT_TRUE(day3->HasItem());
    EXPECT_TRUE(day3->_rewardSkinObj->activeSelf());
    const int coins = SectionSettings::NumberOfCoin();
    ShopPopup* shop = ShopPopup::Current();
    // The item drawn may be a line, a hat or a skin, so the three lists are summed and the test
    // holds whichever it was.
    const size_t owned =
        shop->ListLineActives.size() + shop->ListHatActives.size() + shop->ListSkinActives.size();
    // No cell is tapped here: the close button alone has to grant the day.
    Press("DailyReward/Card/BtnClose");
    Step();
    EXPECT_FALSE(Active("DailyReward"));
    EXPECT_EQ(StoredDay(), 3);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), coins + day3->coinAmount);
    EXPECT_EQ(shop->ListLineActives.size() + shop->ListHatActives.size() + shop->ListSkinActives.size(),
              owned + 1);
}

// The item shown on a day was drawn at the start; the player then got it elsewhere (the shop, the gacha).
TEST_F(DailyRewardTest, AnItemOwnedMeanwhileIsNeitherOfferedNorGivenAndAnotherIsDrawn) {
    SetLocal(2024, 3, 9, 9, 0, 0);
    StartOnHome(Claimed(2, "2024-03-08T00:00:01.0000000"));
    ShopPopup* shop = ShopPopup::Current();
    const size_t owned =
        shop->ListLineActives.size() + shop->ListHatActives.size() + shop->ListSkinActives.size();
    DailyRewardItem* day3 = Cell(3);
    ASSERT_TRUE(day3->HasItem());
    // Falls through to the skin when neither a line nor a hat is set, so the cell must hold an
    // item; HasItem is asserted before the calls.
    auto owns = [shop](DailyRewardItem* cell) {
        if (cell->_currentLineItem)
            return std::count(shop->ListLineActives.begin(), shop->ListLineActives.end(),
                              cell->_currentLineItem->Data.Type) > 0;
        if (cell->_currentHatItem)
            return std::count(shop->ListHatActives.begin(), shop->ListHatActives.end(),
                              cell->_currentHatItem->Data.Type) > 0;
        return std::count(shop->ListSkinActives.begin(), shop->ListSkinActives.end(),
                          cell->_currentSkinItem->Data.Type) > 0;
    };
    // Gets the item through the shop, without the daily screen taking part; the cell keeps
    // pointing at an item that is now owned.
    auto own = [shop](DailyRewardItem* cell) {
        if (cell->_currentLineItem) shop->ChangeLine(cell->_currentLineItem->Data.Type);
        if (cell->_currentHatItem) shop->ChangeHat(cell->_currentHatItem->Data.Type);
        if (cell->_currentSkinItem) shop->ChangeSkin(cell->_currentSkinItem->Data.Type);
    };
    own(day3);
    ASSERT_TRUE(owns(day3));
    // Opening the screen has to notice the change and draw another item.
    Press("Home/BtnDailyReward");
    Step();
    ASSERT_TRUE(day3->HasItem());
    EXPECT_FALSE(owns(day3)) << "the screen offers an item still locked";
    EXPECT_TRUE(day3->_rewardSkinObj->activeSelf());

    // This time no opening follows that could draw again, so the claim itself must check
    // ownership.
    own(day3);  // owned again while the screen is up, before the tap
    Press("DailyReward/Card/Days/Day3");
    Step();
    EXPECT_EQ(StoredDay(), 3);
    // One item from each call of own and one from the claim make three. A claim that handed out
    // the item already owned would stop at two.
    EXPECT_EQ(shop->ListLineActives.size() + shop->ListHatActives.size() + shop->ListSkinActives.size(),
              owned + 3)
        << "two got through the shop, and the claim gives one more, not the one owned already";
}

TEST_F(DailyRewardTest, AnItemDayWithEveryVideoItemUnlockedHidesTheItemAndGivesOnlyCoins) {
    SetLocal(2024, 3, 9, 9, 0, 0);
    StartOnHome(Claimed(2, "2024-03-08T00:00:01.0000000"));
    ShopPopup* shop = ShopPopup::Current();
    // Unlocks what is left of the three kinds that a video can unlock, so the day has no item to
    // draw.
    for (LineType type : shop->LockedLines(ShopItemUnlockType::Video)) shop->ChangeLine(type);
    for (HatType type : shop->LockedHats(ShopItemUnlockType::Video)) shop->ChangeHat(type);
    for (SkinType type : shop->LockedSkins(ShopItemUnlockType::Video)) shop->ChangeSkin(type);
    // The restart makes the cells choose again from the saved unlocks.
    Restart([] { SectionSettings::SetFirstOpen(false); });
    Advance(LoadingTime);
    // The pointer is fetched again because the earlier one belongs to the session before the
    // restart, and the baseline below is taken from the new shop.
    shop = ShopPopup::Current();
    const size_t owned =
        shop->ListLineActives.size() + shop->ListHatActives.size() + shop->ListSkinActives.size();
    const int coins = SectionSettings::NumberOfCoin();
    Press("Home/BtnDailyReward");
    Step();
    EXPECT_FALSE(Cell(3)->_rewardSkinObj->activeSelf());
    Press("DailyReward/Card/Days/Day3");
    Step();
    EXPECT_EQ(SectionSettings::NumberOfCoin(), coins + Cell(3)->coinAmount);
    // The coins are still paid, but the number of owned items stays as it was.
    EXPECT_EQ(shop->ListLineActives.size() + shop->ListHatActives.size() + shop->ListSkinActives.size(),
              owned);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// What pays the player is never negative nor past what the game can pay: such a day or gacha piece is a
// load error naming the file, the field's place and the range (99999999999 was once paid as 1215752191).
TEST(PaidAmounts, OutsideTheirRangeAreLoadErrorsNamingFileAndPath) {
    // The component text closes the type's string and opens the field's name, so the pieces join
    // into {"type": "DailyRewardItem", "coinAmount": -50}.
    struct Case {
        const char* component;
        // Kept as text so that numbers too big for an int reach the parser as written.
        const char* value;
        // Two ranges appear: a value that does not fit an int is reported with the int's limits,
        // one that fits but cannot be paid with 0 to 1000000. So 2000000 gets the second and
        // 99999999999 the first.
        const char* error;
    } cases[] = {
        {"DailyRewardItem\", \"coinAmount", "-50",
         "Screens/Bad.json at components[0].coinAmount: expected an integer from 0 to 1000000"},
        {"DailyRewardItem\", \"coinAmount", "99999999999",
         "Screens/Bad.json at components[0].coinAmount: expected an integer from -2147483648 to 2147483647"},
        {"DailyRewardItem\", \"coinAmount", "1.5e300",
         "Screens/Bad.json at components[0].coinAmount: expected an integer from -2147483648 to 2147483647"},
        {"RewardGacha\", \"amount", "-1",
         "Screens/Bad.json at components[0].amount: expected an integer from 0 to 1000000"},
        {"RewardGacha\", \"amount", "2000000",
         "Screens/Bad.json at components[0].amount: expected an integer from 0 to 1000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " " + c.value);
        const std::string text = std::string(R"({"name": "Day", "components": [{"type": ")") + c.component +
                                 "\": " + c.value + "}]}";
        std::string error;
        auto parsed = engine::TemplateParser::ParseTemplate(engine::Json::parse(text), "Screens/Bad",
                                                            "Screens/Bad.json", error);
        // Parsing accepts the amount; the range error comes only when the component is built.
        ASSERT_TRUE(parsed) << error;
        // A fresh harness for each case keeps the log count and the objects found below from
        // adding up across cases.
        engine::Harness harness;
        engine::TemplateBuilder builder(harness.scene());
        builder.Build(*parsed, nullptr);
        builder.Finish();
        EXPECT_EQ(harness.log().Count(c.error), 1)
            << (harness.log().Lines().empty() ? "" : harness.log().Lines()[0].text);
        // The refused amount leaves the field at 0, neither wrapped nor cut to the nearest limit.
        // Each case builds one of the two components, so the other loop finds nothing.
        for (auto* cell : harness.scene().FindObjectsOfType<DailyRewardItem>(true))
            EXPECT_EQ(cell->coinAmount, 0);
        for (auto* piece : harness.scene().FindObjectsOfType<RewardGacha>(true)) EXPECT_EQ(piece->amount, 0);
    }
}

}  // namespace
}  // namespace game::test
