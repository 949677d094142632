// The mode screen and the fight result screens: the record, the progress through a block of five with its
// faces, the coins of the next buttons, and the kills of an endless run.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "game/GameSpecial/StickMan.h"
#include "game/UI/Popup/ComingSoon.h"
#include "game/UI/Popup/FightScreensFixture.h"
#include "game/UI/Popup/WinSpecial.h"

namespace game::test {
namespace {

using ModeScreensTest = FightScreensTest;

// No record is set up before the screen opens, so this pins the label's text for a player without
// one, and the mode the screen leaves selected before either fight is picked.
TEST_F(ModeScreensTest, WithoutARecordTheModeScreenShowsBestKillZero) {
    OpenModes();
    EXPECT_EQ(Find("GameModePopup/Record/BestKill")->GetComponent<engine::Text>()->text(), "BESTKILL: 0");
    EXPECT_EQ(ui->game_Mode, UIController::GAME_MODE::NORMAL);
}

// One won level and what the win screen should then show. With blocks of five, level 7 is the
// second of levels 6 to 10, so the slider stands at 2 and two faces smile. Level 10 ends that
// block: slider 5, four faces and the boss's face.
struct BlockRow {
    int level;
    // Counted in levels of the block, not as a fraction from 0 to 1.
    float slider;
    int smilingFaces;  // the first this many faces smile: the block's levels won so far
    bool bossSmiles;
};

class WinBlock : public ModeScreensTest, public testing::WithParamInterface<BlockRow> {};

TEST_P(WinBlock, ShowsTheProgressThroughTheBlockOfFive) {
    const BlockRow& row = GetParam();
    // The saved level is set in the callback handed to StartBonus, and the next check makes sure
    // the controller took it over before anything is won.
    StartBonus([&] { SectionSettings::SetCurrentLevelBonusID(row.level); });
    EXPECT_EQ(controller->currentLevelBonusID, row.level);
    Advance(CountdownTime);
    // The win is declared directly on the controller, so the result does not depend on how a fight
    // goes.
    controller->DoWinBonus();
    Advance(0.6f);
    ASSERT_TRUE(Active("WinSpecial"));
    EXPECT_FALSE(Active("GameSpecial"));
    WinSpecial* win = ui->winSpecial.get();
    EXPECT_FLOAT_EQ(win->slider->value(), row.slider);
    // Both sides are booleans, so a face past the count must not smile, just as one within it
    // must. For level 7, faces 0 and 1 smile and the rest do not.
    for (size_t i = 0; i < win->faceImages.size(); ++i)
        EXPECT_EQ(win->faceImages[i]->sprite() == win->smilingFace, static_cast<int>(i) < row.smilingFaces)
            << i;
    EXPECT_EQ(win->faceImagesBoss->sprite() == win->smilingFaceBoss, row.bossSmiles);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinBlock,
                         testing::Values(BlockRow{7, 2, 2, false}, BlockRow{10, 5, 4, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Common start for the tests of the next buttons: level 7 won, with both buttons ready and no
// coins owned yet.
class WinNext : public ModeScreensTest {
  protected:
    void WinLevelSeven() {
        StartBonus([] { SectionSettings::SetCurrentLevelBonusID(7); });
        Advance(CountdownTime);
        controller->DoWinBonus();
        Advance(0.6f);
        ASSERT_TRUE(Active("WinSpecial"));
        Advance(1.1f);  // the plain next button takes taps after a second
    }
};

TEST_F(WinNext, PlainNextPaysFiftyAndStartsTheNextLevel) {
    WinLevelSeven();
    Press("WinSpecial/BtnNext");
    // Read before the fade, so the coins must be booked by the press itself and not by the change
    // of level.
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 50);
    Advance(FadeTime);
    EXPECT_FALSE(Active("WinSpecial"));
    EXPECT_TRUE(Active("GameSpecial"));
    EXPECT_EQ(controller->currentLevelBonusID, 8);
    // The saved level has to move on together with the controller's.
    EXPECT_EQ(SectionSettings::CurrentLevelBonusID(), 8);
    EXPECT_EQ(Fight()->name(), "LevelBonus_8");
}

TEST_F(WinNext, AdvertisedNextPaysTwoHundredFiftyOnlyAfterTheReward) {
    WinLevelSeven();
    Press("WinSpecial/BtnRewardNext");
    ASSERT_TRUE(h().RunUntil([&] { return AdShowing(); }, 2));
    // Still nothing paid while the advertisement shows; the 250 may come only once it has ended.
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 0);
    ASSERT_TRUE(h().RunUntil([&] { return !AdShowing(); }, 4));
    Step(2);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 250);
}

TEST_F(WinNext, ATapOnNextWhileCoinsFlyDoesNothing) {
    WinLevelSeven();
    ui->isFlyingCoin = true;
    Press("WinSpecial/BtnNext");
    // Waits as long as the working button needs to change levels, so a late reaction would be
    // caught too.
    Advance(FadeTime);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 0);
    EXPECT_TRUE(Active("WinSpecial"));
}

TEST_F(ModeScreensTest, TheFourthLevelBossIsMetAfterLevelFour) {
    StartBonus([] { SectionSettings::SetCurrentLevelBonusID(4); });
    Advance(CountdownTime);
    controller->DoWinBonus();
    // Covers both waits of WinLevelSeven in one: 0.6 for the result screen and 1.1 until the plain
    // next button takes taps.
    Advance(1.7f);
    Press("WinSpecial/BtnNext");
    Advance(FadeTime + 0.1f);
    ASSERT_NE(Fight(), nullptr);
    EXPECT_EQ(Fight()->name(), "Level_Bonus_Boss");
    EXPECT_EQ(Hud()->LevelBoss->text(), "LEVEL BOSS");
}

TEST_F(ModeScreensTest, LosingABonusLevelOffersAReplayOfTheSameLevel) {
    StartBonus([] { SectionSettings::SetCurrentLevelBonusID(3); });
    Advance(CountdownTime);
    KillPlayer();
    ASSERT_TRUE(Active("LoseSpecialPopup"));
    Press("LoseSpecialPopup/BtnReplay");
    Advance(FadeTime);
    EXPECT_FALSE(Active("LoseSpecialPopup"));
    EXPECT_TRUE(Active("GameSpecial"));
    EXPECT_EQ(Fight()->name(), "LevelBonus_3");
}

TEST_F(ModeScreensTest, AnEndlessRunEndingWithTheFifthBotOutCountsFourKills) {
    StartEndless();
    EXPECT_EQ(ui->game_Mode, UIController::GAME_MODE::ENDLESS);
    Advance(CountdownTime);
    // Each kill brings the next bot, so after four the fifth stands in the arena, and at 10 coins
    // a kill the player owns 40. The fifth is never beaten and must not count.
    for (int kill = 0; kill < 4; ++kill) KillBot();
    EXPECT_EQ(Fight()->spawnedBots, 5);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 40);
    KillPlayer();
    ASSERT_TRUE(Active("LoseSpecialEndlessPopup"));
    EXPECT_EQ(Find("LoseSpecialEndlessPopup/Kills")->GetComponent<engine::Text>()->text(), "4 KILL");
    EXPECT_EQ(Find("LoseSpecialEndlessPopup/Best")->GetComponent<engine::Text>()->text(), "BESTKILL: 4");
    Press("LoseSpecialEndlessPopup/BtnHome");
    EXPECT_TRUE(Active("GameModePopup"));
    EXPECT_EQ(ui->game_Mode, UIController::GAME_MODE::NORMAL);
    // The fight is looked for one frame after the press, not straight away.
    Step();
    EXPECT_EQ(Fight(), nullptr);
}

// The parameter tells who takes the deadly blow first: true for the bot, false for the player. The
// outcome must be the same either way.
class EndlessDoubleKnockOut : public ModeScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(EndlessDoubleKnockOut, ShowsPaysAndSavesTheSameKillsAndNothingFightsBehindTheResult) {
    const bool botFirst = GetParam();
    StartEndless();
    Advance(CountdownTime);
    for (int kill = 0; kill < 3; ++kill) KillBot();
    EXPECT_EQ(Hud()->LevelName->text(), "KILL: 3");
    EXPECT_EQ(Hud()->BestKill->text(), "BEST KILL: 3");
    // Kept from before the blows, to show afterwards that the last bot's fall sent no successor.
    const int spawned = Fight()->spawnedBots;
    // Both fighters are fetched before either is hit, so the second blow lands on the one meant,
    // whatever the first has changed in the fight.
    StickMan* bot = Bot();
    StickMan* player = Player();
    ASSERT_NE(bot, nullptr);
    // Both fall in the same frame, as two heads meeting do.
    (botFirst ? bot : player)->DealDmg(100000);
    (botFirst ? player : bot)->DealDmg(100000);
    Advance(2.5f);
    ASSERT_TRUE(Active("LoseSpecialEndlessPopup"));
    EXPECT_EQ(Find("LoseSpecialEndlessPopup/Kills")->GetComponent<engine::Text>()->text(), "4 KILL");
    EXPECT_EQ(Find("LoseSpecialEndlessPopup/Best")->GetComponent<engine::Text>()->text(), "BESTKILL: 4");
    // Three kills before and the one in the shared fall, at 10 coins each: the bot counts once,
    // even when the player fell first.
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 40);
    EXPECT_EQ(SectionSettings::BestKills(), 4);
    EXPECT_EQ(Fight()->spawnedBots, spawned) << "no new bot behind the result";
    EXPECT_EQ(Bot(), nullptr);
    EXPECT_FALSE(GameSpecial::IsGameReady()) << "nobody steers behind the result";

    Tap("LoseSpecialEndlessPopup/BtnReplay");
    Advance(FadeTime);
    Step(2);
    EXPECT_EQ(Hud()->LevelName->text(), "KILL: 0") << "a new run counts from zero";
    // The record outlives the run while the counter above starts over. This display writes BEST
    // KILL in two words, the result screen BESTKILL in one.
    EXPECT_EQ(Hud()->BestKill->text(), "BEST KILL: 4");
}

INSTANTIATE_TEST_SUITE_P(Order, EndlessDoubleKnockOut, testing::Bool(),
                         [](const auto& info) { return info.param ? "BotFirst" : "PlayerFirst"; });

// The same back button is tried in two fights: in a bonus level it leaves screen and fight
// standing, in an endless run it closes both and returns to the mode screen.
TEST_F(ModeScreensTest, ComingSoonLeavesOnlyTheEndlessFight) {
    StartBonus();
    ui->comingSoon->OnOpen();
    Press("ComingSoon/BtnBack");
    Advance(FadeTime + 0.1f);
    EXPECT_TRUE(Active("ComingSoon")) << "outside the endless fight the back button does nothing";
    EXPECT_NE(Fight(), nullptr);
    // Closed by hand, since its back button has just been shown to do nothing here and the way out
    // leads through the fight's own button.
    ui->comingSoon->OnClose();

    Press("GameSpecial/BtnBack");  // to the bonus list, and from there to the mode screen
    Advance(FadeTime + 0.1f);
    Press("ListLevelBonus/BtnBack");
    Advance(FadeTime + 0.1f);
    Press("GameModePopup/BtnEndless");
    Step(2);
    ui->comingSoon->OnOpen();
    Press("ComingSoon/BtnBack");
    Advance(FadeTime + 0.1f);
    EXPECT_FALSE(Active("ComingSoon"));
    EXPECT_FALSE(Active("GameSpecial"));
    EXPECT_TRUE(Active("GameModePopup"));
    EXPECT_EQ(Fight(), nullptr);
}

}  // namespace
}  // namespace game::test
