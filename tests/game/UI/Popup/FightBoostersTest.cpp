// The fight screen: the countdown that wakes the fighters, the three boosters in their coin and ad looks,
// the way back and the weapon shop over a fight.
#include <gtest/gtest.h>

#include "game/GameSpecial/EnemyFollow.h"
#include "game/GameSpecial/StickManPartLvBonus.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/UI/Popup/FightScreensFixture.h"

namespace game::test {
namespace {

using FightBoostersTest = FightScreensTest;

// Meant for the setup function handed to StartBonus, so the purse is filled as part of starting
// the fight.
void Coins(int n) {
    SectionSettings::SetNumberOfCoin(n);
}

// Two separate moments: GameReady turns true with "GO!" at 3 s, while the bodies stay asleep until
// 4 s. The waits of 3.05 and 1.05 s land just after each.
TEST_F(FightBoostersTest, TheCountdownSaysGoAndWakesTheFightersASecondLater) {
    StartBonus();
    EXPECT_EQ(Hud()->CounterText->text(), "3");
    EXPECT_FALSE(Hud()->GameReady);
    Advance(3.05f);
    EXPECT_EQ(Hud()->CounterText->text(), "GO!");
    EXPECT_TRUE(Hud()->GameReady);
    EXPECT_FALSE(Awake(Player()));
    Advance(1.05f);
    EXPECT_TRUE(Awake(Player()));
    EXPECT_TRUE(Awake(Bot()));
    EXPECT_FALSE(Hud()->CounterText->gameObject()->activeSelf());
}

// A true firstClickBoosterHealth is the coin look. The price is 200, so a purse of exactly 200
// must be enough and ends at 0, with no ad shown.
TEST_F(FightBoostersTest, HealInTheCoinLookPaysWithExactlyTwoHundred) {
    StartBonus([] { Coins(200); });
    Advance(CountdownTime);
    Hud()->firstClickBoosterHealth = true;
    const int hp = Player()->HP;
    Press("GameSpecial/BtnHeal");
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 0);
    EXPECT_EQ(Player()->HP, hp + 50);
    EXPECT_FALSE(AdShowing());
}

// The flag is left as the fight starts it, in the ad look. Having the price in coins does not turn
// it back: the ad plays, the 50 points come only after it, and the coins stay.
TEST_F(FightBoostersTest, HealInTheAdLookWithTwoHundredStaysThereAndPlaysTheAd) {
    StartBonus([] { Coins(200); });
    Advance(CountdownTime);
    const int hp = Player()->HP;
    Press("GameSpecial/BtnHeal");
    EXPECT_FALSE(Hud()->firstClickBoosterHealth);
    EXPECT_EQ(Player()->HP, hp) << "nothing before the reward";
    WatchAd();
    EXPECT_EQ(Player()->HP, hp + 50);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 200);
}

// Healing adds to HP alone. With a maximum of 150, say, 70 damage leaves 80 and the heal brings
// 130, so the bar shows 130 / 150; the maximum must not move with it.
TEST_F(FightBoostersTest, AHealBelowTheMaximumKeepsTheMaximum) {
    StartBonus([] { Coins(200); });
    Advance(CountdownTime);
    StickMan* player = Player();
    const int full = player->maxHP;
    ASSERT_GT(full, 100) << "the shipped player starts above 100";
    player->DealDmg(70);
    Tap("GameSpecial/BtnHeal");
    WatchAd();
    EXPECT_EQ(player->HP, full - 20);
    EXPECT_EQ(player->maxHP, full);
    EXPECT_FLOAT_EQ(player->BarFill(), static_cast<float>(full - 20) / static_cast<float>(full));
}

// With 150 coins the first press neither heals nor charges, it only changes the look; it takes a
// second press to start the ad.
TEST_F(FightBoostersTest, HealInTheCoinLookWithTooFewCoinsSwitchesToTheAdLook) {
    StartBonus([] { Coins(150); });
    Advance(CountdownTime);
    Hud()->firstClickBoosterHealth = true;
    const int hp = Player()->HP;
    Press("GameSpecial/BtnHeal");
    EXPECT_FALSE(Hud()->firstClickBoosterHealth);
    EXPECT_EQ(Hud()->BoosterHealthReward->sprite(), Hud()->ImageReward);
    EXPECT_EQ(Player()->HP, hp);
    // Two frames pass so that an ad requested by the first press would have come up by now.
    Step(2);
    EXPECT_FALSE(AdShowing());
    Press("GameSpecial/BtnHeal");
    WatchAd();
    EXPECT_EQ(Player()->HP, hp + 50);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 150);
}

// This flag reads the other way round from the health one: true is the ad look, false the coin
// look. The first press only clears it, leaving 500 coins; the second pays 200 and adds 10 power.
TEST_F(FightBoostersTest, DamageInTheAdLookWithFiveHundredOnlySwitchesThenPaysForSevenSeconds) {
    StartBonus([] { Coins(500); });
    Advance(CountdownTime);
    Hud()->firstClickBoosterDamge = true;
    StickManPartLvBonus* part = Player()->stickManParts.front().get();
    const int power = part->power;
    Press("GameSpecial/BtnDamage");
    EXPECT_FALSE(Hud()->firstClickBoosterDamge);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 500);
    EXPECT_EQ(part->power, power);
    Step(2);
    EXPECT_FALSE(AdShowing());
    Press("GameSpecial/BtnDamage");
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 300);
    EXPECT_EQ(part->power, power + 10);
    // The bot freezes, so no hit slows the clock meanwhile.
    for (auto& body : Bot()->rigidbodies2D) body->SetSimulated(false);
    // Just past the seven seconds of the boost, after which the power must be back at the value
    // read before the first press.
    Advance(7.2f);
    EXPECT_EQ(part->power, power);
}

TEST_F(FightBoostersTest, TheWeaponBoosterSwapsThePlayersHeldRandomWeapon) {
    StartBonus([] { Coins(500); });
    Advance(CountdownTime);
    Hud()->firstClickBoosterWeapon = true;
    auto held = [&] {
        int n = 0;
        for (auto& weapon : Player()->WeaponRandom) n += weapon->activeSelf();
        return n;
    };
    // No random weapon is held at the start, so the count of one after each tap shows that a new
    // weapon replaces the old one instead of joining it.
    EXPECT_EQ(held(), 0);
    for (int tap = 1; tap <= 3; ++tap) {
        Press("GameSpecial/BtnWeapon");
        EXPECT_EQ(held(), 1) << "one weapon at a time, tap " << tap;
        // Only two taps can be paid: 500, 300, 100. The third finds 100 coins, less than the
        // price, so the sum stays there and min(tap, 2) caps the charge.
        EXPECT_EQ(SectionSettings::NumberOfCoin(), 500 - 200 * std::min(tap, 2));
    }
    EXPECT_FALSE(Hud()->firstClickBoosterWeapon) << "with 100 coins left the third tap turned to the ad look";
}

TEST_F(FightBoostersTest, NoBoosterWorksOnceTheFightIsDecided) {
    StartBonus([] { Coins(500); });
    Advance(CountdownTime);
    // Both flags are put in the coin look with plenty of coins, so nothing but the decided fight
    // can hold these boosters back.
    Hud()->firstClickBoosterHealth = true;
    Hud()->firstClickBoosterWeapon = true;
    Fight()->SetIsWin(true);
    const int hp = Player()->HP;
    for (const char* booster : {"GameSpecial/BtnHeal", "GameSpecial/BtnWeapon", "GameSpecial/BtnDamage"})
        Press(booster);
    Step(2);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 500);
    EXPECT_EQ(Player()->HP, hp);
    // Even the look stays as it was: a refused press must not count as a first click.
    EXPECT_TRUE(Hud()->firstClickBoosterHealth);
    EXPECT_FALSE(AdShowing());
}

// Closing the shop sets GameReady at once but neither ends nor restarts the countdown. Opened at
// 1.5 s, the fight is still asleep at 3.5 s and awake at 4.1 s, as without the shop.
TEST_F(FightBoostersTest, TheWeaponShopClosedDuringTheCountdownReadiesTheFightBeforeGo) {
    StartBonus();
    Advance(1.5f);
    Press("GameSpecial/BtnWeaponShop");
    EXPECT_TRUE(Active("ShopGameSpecial"));
    EXPECT_FALSE(Hud()->GameReady);
    ui->shopGameSpecialPopup->OnClose();
    EXPECT_TRUE(Hud()->GameReady) << "before GO!";
    EXPECT_NE(Hud()->CounterText->text(), "GO!");
    Advance(2.0f);  // 3.5 s: "GO!" was half a second ago
    EXPECT_FALSE(Awake(Player()));
    Advance(0.6f);
    EXPECT_TRUE(Awake(Player()));
}

TEST_F(FightBoostersTest, TheWeaponShopStopsOnlyTheNewestBot) {
    StartBonus();
    Advance(CountdownTime);
    // Kept before the spawn, because Fight()->AI points to the newest bot afterwards and the first
    // could no longer be reached through it.
    EnemyFollow* first = Fight()->AI.get();
    Fight()->totalBots = 2;
    Fight()->SpawnBot();
    EnemyFollow* newest = Fight()->AI.get();
    ASSERT_NE(first, newest);
    ui->shopGameSpecialPopup->OnOpen();
    EXPECT_TRUE(newest->isOpenUi);
    EXPECT_FALSE(first->isOpenUi);
    ui->shopGameSpecialPopup->OnClose();
    EXPECT_FALSE(newest->isOpenUi);
}

TEST_F(FightBoostersTest, BackInNormalModeDoesNothing) {
    StartBonus();
    Advance(CountdownTime);
    ui->game_Mode = UIController::GAME_MODE::NORMAL;
    Press("GameSpecial/BtnBack");
    // Longer than a whole fade, so a change of screen started by the press would have been
    // completed.
    Advance(FadeTime + 0.2f);
    EXPECT_TRUE(Active("GameSpecial"));
    EXPECT_NE(Fight(), nullptr);
}

TEST_F(FightBoostersTest, BackFromABonusLevelLeavesTheFightForTheBonusList) {
    StartBonus();
    Advance(CountdownTime);
    Press("GameSpecial/BtnBack");
    Advance(FadeTime + 0.2f);
    EXPECT_FALSE(Active("GameSpecial"));
    EXPECT_TRUE(Active("ListLevelBonus"));
    EXPECT_EQ(Fight(), nullptr);
    // The time scale is global, so a slowed clock left over from the fight would carry on into the
    // list.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace game::test
