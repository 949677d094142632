// The win screen: the coins of a win, the next, replay, list and share buttons, and the last level.
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Popup/WinPopup.h"

namespace game::test {
namespace {

using WinPopupTest = GameScreensTest;

// The ways a row leaves the win screen. The two reward values press the same button and differ
// only in whether the advertisement is watched to its end.
enum class Leave { Next, RewardWatched, RewardClosed };

// One way out of the win screen with the state it must lead to. The rows start without coins, so
// the amount paid is also the whole balance compared at the end.
struct CoinRow {
    // This becomes the last part of the test's name, so it has to be unique among the rows and
    // made of letters, digits or underscores.
    const char* name;
    bool replay;  // the won level was already passed
    Leave leave;
    int coins;           // paid for the win
    int level;           // the level to play next
    const char* screen;  // what the screen leads to
};

class WinCoins : public GameScreensTest, public testing::WithParamInterface<CoinRow> {};

TEST_P(WinCoins, PaysFiftyForAFirstWinAndTwoHundredFiftyAfterAWatchedAdvertisement) {
    const CoinRow& row = GetParam();
    Start([&] {
        // A first win needs no preset: an untouched store starts in level 1 with no coins.
        if (!row.replay) return;
        // The three settings belong together: level 3 has been reached, level 1 is being played,
        // and the flag marks it as a replay. The start still goes straight into level 1, so both
        // kinds of row win the same level.
        SectionSettings::SetLastLevel(3);
        SectionSettings::SetCurrentLevel(1);
        SectionSettings::SetIsReplyLevel(true);
    });
    Advance(2);  // the advertisements are loaded
    WinLevel();
    Advance(1.1f);  // the plain next button takes taps after a second
    switch (row.leave) {
        case Leave::Next:
            Press("WinPopup/BtnNext");
            break;
        case Leave::RewardWatched:
            Press("WinPopup/BtnRewardNext");
            WatchAd();
            break;
        case Leave::RewardClosed:
            // Closing the advertisement early must neither pay the plain 50 nor leave the screen,
            // so the player can still choose the other button.
            Press("WinPopup/BtnRewardNext");
            CloseAdEarly();
            break;
    }
    Advance(CoinFlightTime + FadeTime);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), row.coins);
    Advance(1);  // the counter shows the coins once their flight has landed
    EXPECT_EQ(ui->coinText->text(), std::to_string(row.coins));
    // Winning already moves the current level on to 2, before a button is pressed. That is why
    // even the row that stays on the win screen expects level 2.
    EXPECT_EQ(controller->currentLevelID, row.level);
    // Checking all three screens shows that the expected one is open and also that the other two
    // are closed.
    for (const char* screen : {"WinPopup", "GamePlay", "RoomPopup"})
        EXPECT_EQ(Active(screen), std::string(screen) == row.screen) << screen;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinCoins,
    // 250 coins earned from a start at 0 reach the first room visit.
    testing::Values(CoinRow{"FirstWin", false, Leave::Next, 50, 2, "GamePlay"},
                    CoinRow{"Replay", true, Leave::Next, 0, 2, "GamePlay"},
                    CoinRow{"RewardWatched", false, Leave::RewardWatched, 250, 2, "RoomPopup"},
                    CoinRow{"RewardOnAReplay", true, Leave::RewardWatched, 250, 2, "RoomPopup"},
                    CoinRow{"RewardClosedEarly", false, Leave::RewardClosed, 0, 2, "WinPopup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinPopupTest, AFirstWinRecordsTheProgressAndNextPlaysTheFollowingLevel) {
    Start();
    WinLevel();
    // Both keys are read right after the win, before next is pressed: the progress is stored by
    // the win itself, so a player who quits on this screen keeps it.
    EXPECT_EQ(store().GetInt("LastLevelKey"), 2);
    EXPECT_EQ(store().GetInt("CurrentLevelKey"), 2);
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    EXPECT_FALSE(Active("WinPopup"));
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "LEVEL 2");
    EXPECT_EQ(ui->currentState, UIController::State::Play);
}

TEST_F(WinPopupTest, TheNextButtonIgnoresTapsDuringItsFirstSecond) {
    Start();
    WinLevel();
    Advance(0.5f);
    Press("WinPopup/BtnNext");
    // The wait is long enough for an accepted tap to have paid and closed the screen, so the open
    // screen and the balance of 0 show that the tap did nothing.
    Advance(CoinFlightTime + FadeTime + 0.1f);
    EXPECT_TRUE(Active("WinPopup"));
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 0);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    EXPECT_FALSE(Active("WinPopup"));
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 50);
}

TEST_F(WinPopupTest, TheNextButtonWorksAfterTheRoomWasOpenedInsideItsFirstSecond) {
    Start();
    WinLevel();
    // Pressed with no wait after the win, so the win screen is hidden while its next button is
    // still refusing taps.
    Press("WinPopup/BtnRoom");
    Advance(FadeTime);
    ASSERT_TRUE(Active("RoomPopup"));
    ASSERT_FALSE(Active("WinPopup"));
    Advance(1.5f);
    Press("RoomPopup/BtnBack");
    Advance(0.1f);
    ASSERT_TRUE(Active("WinPopup"));
    // Only 0.1 s has passed since the screen came back. If the button's delay were dropped with
    // the hidden screen, or began again on return, this tap would be lost.
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    EXPECT_FALSE(Active("WinPopup"));
    EXPECT_EQ(controller->currentLevelID, 2);
}

TEST_F(WinPopupTest, TheTitleIsOneOfTheCheers) {
    Start();
    WinLevel();
    const auto& cheers = ui->winPopup->tittleRandoms;
    // The pick is random, so the test asks only that the title is in the list and does not expect
    // a certain cheer.
    EXPECT_NE(std::find(cheers.begin(), cheers.end(), ui->winPopup->tittleText->text()), cheers.end());
}

TEST_F(WinPopupTest, TheFinishedLevelShrinksIntoTheFrameAndTheConfettiFlies) {
    Start();
    // The transform is taken before the win so that the checks below follow this very level object
    // into the frame.
    engine::Transform* level = Level()->transform();
    WinLevel();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(level->localScale().x, WinPopup::levelViewScale);
    EXPECT_NEAR(level->position().y, ui->winPopup->rootShowLevel->position().y, 1e-4f);
    for (auto& fx : ui->winPopup->fxWin) EXPECT_TRUE(fx->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ui->winPopup->container->alpha(), 1);
}

// Stands in for the level list, to see how it is asked to open.
struct RecordingList : ListLevelNew {
    int opened = 0;
    bool scrolledToFirst = false;
    void OnOpen(bool scrollToFirst, bool firstOpen) override {
        ++opened;
        scrolledToFirst = scrollToFirst;
        // The call goes on to the real list, so the screen still opens and the later check that it
        // is active stays meaningful.
        ListLevelNew::OnOpen(scrollToFirst, firstOpen);
    }
};

TEST_F(WinPopupTest, WinningTheLastLevelLeadsThroughTheEndingToTheLevelListScrolledToTheTop) {
    Start();
    auto* list = Find("ListLevel")->AddComponent<RecordingList>();
    // A component added in code has none of the links the loaded screen carries, so its container
    // is set by hand before the controller is pointed at it.
    list->container = list->gameObject();
    ui->listLevel = list;
    const int last = SectionSettings::TotalLevel();
    SectionSettings::SetLastLevel(last);
    // Only the numbers say that this is the last level; the content on screen is still level 1.
    // The test therefore runs whether or not the last level has a file.
    controller->currentLevelID = last;
    // The reference turns false once its object is destroyed, which is how the end of the test can
    // tell that the level is gone and not merely hidden.
    engine::Ref<LevelContent> level = Level();
    WinLevel();
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    EXPECT_TRUE(Active("EndingPopup"));
    EXPECT_EQ(list->opened, 0) << "the ending comes first";
    Advance(FadeTime);
    Press("EndingPopup/Card/BtnLevels");
    Advance(FadeTime + 0.1f);
    EXPECT_EQ(list->opened, 1);
    EXPECT_TRUE(list->scrolledToFirst);
    EXPECT_TRUE(Active("ListLevel"));
    EXPECT_FALSE(level) << "the last level is gone";
    EXPECT_EQ(controller->currentLevelID, 1);
    EXPECT_EQ(store().GetInt("CurrentLevelKey"), 1);
}

TEST_F(WinPopupTest, ReplayPlaysTheWonLevelAgainAndItsNextWinPaysNothing) {
    Start();
    WinLevel();
    // Replay is pressed at once: the delay that holds back the next button does not apply to it.
    Press("WinPopup/BtnReplay");
    Advance(FadeTime);
    EXPECT_EQ(controller->currentLevelID, 1);
    EXPECT_TRUE(Active("GamePlay"));
    // This flag makes the second win pay nothing. The win still leads on to level 2, so a replay
    // costs the player no progress.
    EXPECT_TRUE(SectionSettings::IsReplyLevel());
    WinLevel();
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 0);
    EXPECT_EQ(controller->currentLevelID, 2);
}

// A button of the win screen and the screen it must open once the fade has passed.
struct LeaveRow {
    const char* button;
    const char* screen;
};

class WinLeave : public GameScreensTest, public testing::WithParamInterface<LeaveRow> {};

TEST_P(WinLeave, ClosesTheLevelAndOpensItsScreen) {
    Start();
    // Held as a reference so that the check after the fade sees whether the level was destroyed. A
    // raw pointer could not tell.
    engine::Ref<LevelContent> level = Level();
    WinLevel();
    Press(std::string("WinPopup/") + GetParam().button);
    Advance(FadeTime);
    EXPECT_FALSE(Active("WinPopup"));
    EXPECT_TRUE(Active(GetParam().screen));
    EXPECT_FALSE(level);
}

// Cutting the first three letters drops the "Btn" from the names, so the tests are called Home and
// LvBonus.
INSTANTIATE_TEST_SUITE_P(Buttons, WinLeave,
                         testing::Values(LeaveRow{"BtnHome", "ListLevel"},
                                         LeaveRow{"BtnLvBonus", "GameModePopup"}),
                         [](const auto& info) { return std::string(info.param.button).substr(3); });

TEST_F(WinPopupTest, ShareShowsTheCaptureFrameUntilTheScreenCloses) {
    Start();
    WinLevel();
    Press("WinPopup/BtnShare");
    EXPECT_TRUE(ui->captureCanvas->activeSelf());
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    // The frame is not closed by the share button itself; leaving the win screen has to switch it
    // off.
    EXPECT_FALSE(ui->captureCanvas->activeSelf());
}

TEST_F(WinPopupTest, ClosingPutsTheButtonsBackToScaleZeroForTheNextPopIn) {
    Start();
    WinLevel();
    Advance(1.1f);
    for (auto& button : ui->winPopup->listButton) EXPECT_FLOAT_EQ(button->localScale().x, 1);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    // Buttons left at scale 1 would stand there in full at the next opening, before their pop-in
    // could start from nothing.
    for (auto& button : ui->winPopup->listButton) EXPECT_FLOAT_EQ(button->localScale().x, 0);
    EXPECT_FLOAT_EQ(ui->winPopup->container->alpha(), 0);
}

}  // namespace
}  // namespace game::test
