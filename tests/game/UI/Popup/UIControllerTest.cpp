// Which screen a start lands on, the fade that covers screen changes, and coin flights.
#include "engine/render/Camera.h"
#include "game/GameController/GameController.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "tools/levelcheck/FlingPlayer.h"

#include <filesystem>

#include "engine/resources/Resources.h"

namespace game::test {
namespace {

using UIControllerTest = GameScreensTest;

// No progress is seeded, so the game meets a store without a first-open flag. That alone sends it
// past the loading screen and Home into level 1, and the later tests build on it.
TEST_F(UIControllerTest, TheFirstStartGoesStraightIntoLevelOneWithTheControls) {
    Start();
    EXPECT_FALSE(Active("LoadingPopup"));
    EXPECT_FALSE(Active("Home"));
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(controller->currentLevelID, 1);
    EXPECT_TRUE(Active("GamePlay"));
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "LEVEL 1");
    EXPECT_EQ(ui->currentState, UIController::State::Play);
    // The default of -1 tells a stored 0 from a missing key, so this passes only when the start
    // itself has written the flag.
    EXPECT_EQ(store().GetInt("FirstOpenKey", -1), 0);
}

TEST_F(UIControllerTest, ALaterStartShowsTheLoadingScreenOverHomeForFiveSeconds) {
    Start();
    // The first Start has stored the first-open flag as 0, so this restart on the same store
    // counts as a later one and takes the way over Home.
    Restart();
    EXPECT_EQ(Level(), nullptr);
    EXPECT_TRUE(Active("Home"));
    EXPECT_TRUE(Active("LoadingPopup"));
    // The two waits bracket the five seconds: at 4.8 s the loading screen must still stand, at 5.2
    // s it must be gone. The 0.2 s on either side keeps a frame more or less from deciding the
    // result.
    Advance(4.8f);
    EXPECT_TRUE(Active("LoadingPopup"));
    Advance(0.4f);
    EXPECT_FALSE(Active("LoadingPopup"));
    EXPECT_TRUE(Active("Home"));
    EXPECT_FALSE(Active("GamePlay"));
}

TEST_F(UIControllerTest, AWonFirstLevelIsWhereTheNextStartPlaysOn) {
    Start();
    WinLevel();
    // The next button takes no taps during the win screen's first second, so with a shorter wait
    // the press below would be lost and no coins would come in.
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    // The coins fly first and the level changes under the fade after them, so both times have to
    // pass before the new level can be read.
    Advance(CoinFlightTime + FadeTime);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 50);
    // The key holds the furthest level reached, not the last one won: winning level 1 stores 2.
    EXPECT_EQ(store().GetInt("LastLevelKey"), 2);
    EXPECT_EQ(store().GetInt("CurrentLevelKey"), 2);

    // The balance and the level checked from here on can only come from the store, as the restart
    // begins a new run of the game.
    Restart();
    EXPECT_TRUE(Active("LoadingPopup"));
    Advance(LoadingTime);
    EXPECT_EQ(ui->coinText->text(), "50");
    Press("Home/BtnPlay");
    Advance(FadeTime);
    EXPECT_EQ(controller->currentLevelID, 2);
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "LEVEL 2");
}

// The whole first session as a player plays it: the finger flings the stickman into level 1's spikes
// through the real input path, a joint breaks, and the win screen follows 3 s later.
TEST_F(UIControllerTest, AFlingIntoLevelOnesSpikesWinsAndNextPlaysLevelTwo) {
    Start();
    ASSERT_NE(Level(), nullptr);
    Advance(1);  // the ragdoll settles on its feet
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const levelcheck::Fling intoTheSpikes{"Ragdoll/Torso", {{2.0f, -2.0f}}, 0, 0.3f, 0.4f, ""};
    levelcheck::FlingOutcome fling = levelcheck::FlingPlayer(4).Play(h(), *camera, *Level(), intoTheSpikes);
    // The waits below are counted from the moment of the break, so the test stops here when the
    // finger missed the torso or the fling did not win.
    ASSERT_TRUE(fling.grabbed);
    ASSERT_TRUE(fling.won);
    EXPECT_EQ(Lines("Win!"), 1);

    // The fling player has already run the game some way past the break, and that time counts
    // towards the delay. With a delay of 3 s and 0.5 s already played, the wait below is 3 - 0.2 -
    // 0.5 = 2.3 s.
    const float sinceBreak = fling.secondsPlayed - fling.breakAt;
    // A fling that played on for more than 2.8 s after the break would make the wait below
    // negative, and the moment just before the win screen could no longer be observed.
    ASSERT_LT(sinceBreak, WinScreenDelay - 0.2f);
    Advance(WinScreenDelay - 0.2f - sinceBreak);
    EXPECT_FALSE(Active("WinPopup"));
    // This goes from 0.2 s before the win screen is due to 0.2 s after it.
    Advance(0.4f);
    EXPECT_TRUE(Active("WinPopup"));
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    EXPECT_EQ(controller->currentLevelID, 2);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 50);
    EXPECT_EQ(store().GetInt("LastLevelKey"), 2);
    EXPECT_EQ(store().GetInt("CurrentLevelKey"), 2);
}

// The furthest puzzle level this build ships.
int LastShippedLevel() {
    int last = 1;
    // Looking one file ahead means the number only rises to a level whose file exists. Level 1 is
    // taken for granted, and a gap ends the search: with files 1, 2 and 4 the result is 2.
    while (std::filesystem::exists(std::filesystem::path(engine::Resources::AssetsRoot()) / "Level" /
                                   ("lv" + std::to_string(last + 1) + ".json")))
        ++last;
    return last;
}

// Past the last level this build ships, there is nothing to play: the player is taken home, and what the
// win earned stays.
TEST_F(UIControllerTest, NextAfterTheLastShippedLevelLeadsHomeKeepingTheWin) {
    const int last = LastShippedLevel();
    // This test and the one for the ending use opposite conditions on the same number, so exactly
    // one of them runs for a given set of level files.
    if (last >= SectionSettings::TotalLevel()) GTEST_SKIP() << "every level ships: the level list follows";
    StartOnHome([last] {
        // The level reached and the level played are the same, so the win counts as a first one
        // and pays its 50 coins.
        SectionSettings::SetLastLevel(last);
        SectionSettings::SetCurrentLevel(last);
        SectionSettings::SetOpenRoomAtLV30(true);  // the room's one visit after level 30 is behind
    });
    Press("Home/BtnPlay");
    Advance(FadeTime);
    ASSERT_EQ(controller->currentLevelID, last);
    WinLevel();
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime + 0.1f);
    EXPECT_TRUE(Active("Home"));
    EXPECT_FALSE(Active("GamePlay"));
    EXPECT_EQ(Level(), nullptr);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 50);
    EXPECT_EQ(store().GetInt("LastLevelKey"), last + 1);

    // The stored level is now last + 1, which has no file, so pressing play finds nothing to load.
    // It has to end on Home again instead of on an empty play screen.
    Press("Home/BtnPlay");
    Advance(FadeTime + 0.1f);
    EXPECT_TRUE(Active("Home")) << "play comes back home too";
    EXPECT_FALSE(Active("GamePlay"));
}

// The way to the end of the game: level 169 won leads to 170, and winning 170 leaves the level for the
// level list.
TEST_F(UIControllerTest, WinningTheLastLevelLeadsThroughTheEndingToTheLevelList) {
    const int total = SectionSettings::TotalLevel();
    if (LastShippedLevel() < total) GTEST_SKIP() << "the last level does not ship yet";
    StartOnHome([total] {
        SectionSettings::SetLastLevel(total - 1);
        // Starting one level before the end takes the test through both steps: the ordinary change
        // into the last level, then the different way out of it.
        SectionSettings::SetCurrentLevel(total - 1);
        SectionSettings::SetOpenRoomAtLV30(true);
    });
    Press("Home/BtnPlay");
    Advance(FadeTime);
    ASSERT_EQ(controller->currentLevelID, total - 1);
    WinLevel();
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime + 0.1f);
    ASSERT_EQ(controller->currentLevelID, total);
    ASSERT_TRUE(Active("GamePlay"));
    WinLevel();
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime + 0.1f);
    EXPECT_TRUE(Active("EndingPopup"));
    // One more fade time lets the cover lift from the ending before its button is pressed.
    Advance(FadeTime);
    Press("EndingPopup/Card/BtnLevels");
    Advance(FadeTime + 0.1f);
    EXPECT_TRUE(Active("ListLevel"));
    EXPECT_FALSE(Active("GamePlay"));
    EXPECT_EQ(Level(), nullptr);
    EXPECT_EQ(controller->currentLevelID, 1);
    // The last win does not raise the stored level past the total, unlike a win on the last
    // shipped level of an unfinished set, which stores last + 1. Only the level to play goes back
    // to 1.
    EXPECT_EQ(store().GetInt("LastLevelKey"), total);
}

TEST_F(UIControllerTest, AStartWithEveryLevelReachedOpensTheLevelList) {
    Start([] {
        // Clearing the flag by hand makes this single start count as a later one. Otherwise the
        // first-open way into level 1 would be taken.
        SectionSettings::SetFirstOpen(false);
        SectionSettings::SetCurrentLevel(SectionSettings::TotalLevel());
    });
    EXPECT_FALSE(Active("Home"));
    EXPECT_TRUE(Active("ListLevel"));
    EXPECT_EQ(Level(), nullptr);
}

TEST_F(UIControllerTest, TheCoinCounterShowsTheStoredBalanceFromTheFirstFrame) {
    StartOnHome([] { SectionSettings::SetNumberOfCoin(730); });
    EXPECT_EQ(ui->coinText->text(), "730");
}

TEST_F(UIControllerTest, TheFadeCoversTheScreenBeforeTheChangeAndLiftsAfterIt) {
    StartOnHome();
    bool changed = false;
    float cover = 0;
    ui->StartFadeScreen([&] {
        changed = true;
        // The alpha has to be read inside the callback, because the cover begins to lift right
        // after the change and a read after the next wait would find less than 1.
        cover = ui->fadeScreen->alpha();
    });
    EXPECT_TRUE(ui->fadeScreen->gameObject()->activeSelf());
    // The change is due half a second in: not yet at 0.45 s, done by 0.55 s. At 1.15 s the cover
    // has lifted and its object is switched off.
    Advance(0.45f);
    EXPECT_FALSE(changed);
    Advance(0.1f);
    EXPECT_TRUE(changed);
    EXPECT_FLOAT_EQ(cover, 1) << "the change happens under a full cover";
    Advance(0.6f);
    EXPECT_FALSE(ui->fadeScreen->gameObject()->activeSelf());
}

TEST_F(UIControllerTest, ACoinFlightCreditsAtOnceAndShowsTheCoinsWhenTheyArrive) {
    StartOnHome([] { SectionSettings::SetNumberOfCoin(10); });
    bool done = false;
    ui->StartFlyViewCoin({0, 0, 0}, 50, [&] { done = true; });
    // The whole amount is stored before the first icon moves, 10 + 50 = 60, while the counter
    // still shows the old 10. Code that needs the true balance during a flight must read the
    // setting and not the text.
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 60);
    EXPECT_EQ(ui->coinText->text(), "10");
    EXPECT_TRUE(ui->isFlyingCoin);
    // Eight icons 0.03 s apart, one frame, then half a second of flight.
    Advance(0.8f);
    EXPECT_EQ(ui->coinText->text(), "60");
    EXPECT_TRUE(ui->isFlyingCoin) << "coin buttons wait half a second more";
    EXPECT_FALSE(done);
    // The flight lands after about 0.75 s and the extra half second ends at about 1.25 s. The
    // clock now stands at 1.35 s, so the flag is cleared and the callback has run.
    Advance(0.55f);
    EXPECT_FALSE(ui->isFlyingCoin);
    EXPECT_TRUE(done);
}

TEST_F(UIControllerTest, TheCoinCounterOpensTheCoinScreenUnlessCoinsAreFlying) {
    StartOnHome();
    // The flag is set by hand, which tests the counter's guard without having to time a real
    // flight.
    ui->isFlyingCoin = true;
    Press("CoinsGroup");
    EXPECT_FALSE(Active("ShopCoinPopup"));
    ui->isFlyingCoin = false;
    Press("CoinsGroup");
    EXPECT_TRUE(Active("ShopCoinPopup"));
}

TEST_F(UIControllerTest, TheDimmingPanelFadesToItsAlphaAndAway) {
    StartOnHome();
    ui->FadeInPanel();
    // The exact comparison of the alpha works only once the fade has ended, and 0.3 s is enough
    // for that in both directions.
    Advance(0.3f);
    EXPECT_TRUE(ui->panelPopup->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ui->panelPopup->alpha(), UIController::kPanelAlpha);
    ui->FadeOutPanel();
    Advance(0.3f);
    EXPECT_FALSE(ui->panelPopup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::test
