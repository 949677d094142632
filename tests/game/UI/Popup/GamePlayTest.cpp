// The in-level controls: back to the level list, replay, skip for a rewarded advertisement, the shop, and
// their silence while a won level plays its win sequence.
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {
namespace {

using GamePlayTest = GameScreensTest;

// Win() begins the win sequence and WinPopup opens WinScreenDelay (3 s) later, so the three
// presses fall into the gap between them.
TEST_F(GamePlayTest, BackReplayAndSkipDoNothingBetweenTheBreakAndTheWinScreen) {
    Start();
    // Without a loaded advertisement, a missing "Show Rewarded Ad" line could come from having
    // nothing to show rather than from an ignored press.
    Advance(2);  // the advertisements are loaded
    engine::Ref<LevelContent> level = Level();
    level->Win();
    log().Clear();
    Press("GamePlay/BtnBack");
    Press("GamePlay/BtnReplay");
    Press("GamePlay/BtnSkip");
    // One second is longer than FadeTime (0.55 s), so a screen change begun by one of the presses
    // would be visible by now.
    Advance(1);
    EXPECT_FALSE(ui->fadeScreen->gameObject()->activeSelf());
    EXPECT_EQ(Level(), level.get());
    EXPECT_FALSE(Active("ListLevel"));
    EXPECT_EQ(Lines("Show Rewarded Ad"), 0);
    // The rest of the delay plus a margin: 3 - 1 + 0.1 = 2.1 s, which makes 3.1 s since Win().
    Advance(WinScreenDelay - 1 + 0.1f);
    EXPECT_TRUE(Active("WinPopup"));
}

TEST_F(GamePlayTest, TheControlsCarryANativeAdThatPaysOnceToTheAdManager) {
    Start();  // the very first start drops the player into level 1, past the home screen
    ASSERT_TRUE(Active("GamePlay"));
    engine::sdk::NativeAdSlot* slot = ui->gamePlay->nativeAd.get();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->gameObject()->transform()->IsChildOf(Find("GamePlay")->transform()));
    Advance(2);
    SettleServices();
    EXPECT_TRUE(slot->filled());
    EXPECT_EQ(log().Count("Track Immersive Ad Revenue: "), 1);
    // More play after the first payment gives a repeated report the time to show up; the count
    // must stay at 1.
    Advance(2);
    SettleServices();
    EXPECT_EQ(log().Count("Track Immersive Ad Revenue: "), 1) << "each loaded ad pays once";
}

TEST_F(GamePlayTest, BackLeavesTheLevelForTheLevelList) {
    Start();
    // The Ref turns false once its level is destroyed, so it can still be tested after the fade,
    // when a raw pointer would dangle.
    engine::Ref<LevelContent> level = Level();
    Press("GamePlay/BtnBack");
    Advance(FadeTime);
    EXPECT_FALSE(level);
    EXPECT_FALSE(Active("GamePlay"));
    EXPECT_TRUE(Active("ListLevel"));
    EXPECT_EQ(ui->currentState, UIController::State::None);
}

// The two rows sit on either side of the threshold: level 3 expects no interstitial, level 4
// expects one.
struct InterstitialRow {
    int level;
    int interstitials;
};

class HudInterstitial : public GameScreensTest, public testing::WithParamInterface<InterstitialRow> {};

TEST_P(HudInterstitial, ReplayAsksForOneOnlyPastLevelThree) {
    Start();
    // This changes the ID alone; the level built by Start() stays up until the replay, which
    // spares the test from playing its way to level 4.
    controller->currentLevelID = GetParam().level;
    log().Clear();
    Press("GamePlay/BtnReplay");
    Advance(FadeTime);
    EXPECT_EQ(Lines("Show Interstitial Ad"), GetParam().interstitials);
    EXPECT_TRUE(Active("GamePlay"));
}

INSTANTIATE_TEST_SUITE_P(Levels, HudInterstitial,
                         testing::Values(InterstitialRow{3, 0}, InterstitialRow{4, 1}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(GamePlayTest, ReplayBuildsTheLevelAgainUnderTheControls) {
    Start();
    engine::Ref<LevelContent> first = Level();
    Press("GamePlay/BtnReplay");
    Advance(FadeTime);
    EXPECT_FALSE(first);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(controller->currentLevelID, 1);
    EXPECT_TRUE(Active("GamePlay"));
}

// Saved progress and the level being played are set apart, because a skip ends differently at the
// furthest level and behind it. With lastLevel 3 and playing 1, the skip leads to level 2, still a
// passed level, so the replay mark is set; with both at 1, level 2 is new and the mark stays off.
struct SkipRow {
    const char* name;
    int lastLevel;
    int playing;
    bool watched;
    int next;         // the level played afterwards
    bool replayMark;  // IsReplyLevel afterwards
};

class Skip : public GameScreensTest, public testing::WithParamInterface<SkipRow> {};

TEST_P(Skip, AdvancesOnlyAfterAWatchedAdvertisement) {
    const SkipRow& row = GetParam();
    // The preset runs before the scene loads, so the game finds both values already saved when it
    // starts.
    Start([&] {
        SectionSettings::SetLastLevel(row.lastLevel);
        SectionSettings::SetCurrentLevel(row.playing);
    });
    Advance(2);
    ASSERT_EQ(controller->currentLevelID, row.playing);
    Press("GamePlay/BtnSkip");
    if (row.watched)
        WatchAd();
    else
        CloseAdEarly();
    EXPECT_EQ(controller->currentLevelID, row.next);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "LEVEL " + std::to_string(row.next));
    EXPECT_EQ(SectionSettings::IsReplyLevel(), row.replayMark);
}

INSTANTIATE_TEST_SUITE_P(Cases, Skip,
                         testing::Values(SkipRow{"FurthestLevel", 1, 1, true, 2, false},
                                         SkipRow{"PassedLevel", 3, 1, true, 2, true},
                                         SkipRow{"ClosedEarly", 1, 1, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlayTest, TheShopOpensOverTheLevel) {
    Start();
    Press("GamePlay/BtnShop");
    EXPECT_TRUE(Active("ShopPopup"));
    EXPECT_TRUE(Active("GamePlay"));
    Press("ShopPopup/Card/BtnClose");
    EXPECT_FALSE(Active("ShopPopup"));
}

TEST_F(GamePlayTest, TheControlsHideTheCoinCounterWhileOpen) {
    Start();
    EXPECT_FALSE(Active("CoinsGroup"));
    // Calling OnClose() directly ties the counter's return to the controls closing, not to
    // whatever screen a back press would open next.
    ui->gamePlay->OnClose();
    EXPECT_TRUE(Active("CoinsGroup"));
}

}  // namespace
}  // namespace game::test
