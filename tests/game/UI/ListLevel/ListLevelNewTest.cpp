// The puzzle level list: its entries, the look of every level for the progress, opening a locked level
// for a rewarded advertisement, replays, and where the list opens.
#include <algorithm>

#include "game/UI/ListLevel/LevelListFixture.h"

namespace game::test {
namespace {

using Look = LevelCellView::Look;
using ListLevelNewTest = LevelListTest;

// Drives the puzzle list of 170 levels from stored progress to the screen that follows a tap. The
// stored last and current level, together with the levels unlocked by ads, decide how a tile
// looks, while currentLevelID on the controller decides where a plain open scrolls to. Level n
// sits in row (n - 1) / 3, so the levels fill 57 rows, the last holding only 169 and 170, and the
// footer is entry 57. A few cells serve all the rows, so a cell pointer is good only until the
// list scrolls again.
TEST_F(ListLevelNewTest, HoldsFiftySevenRowsAndTheFooterAndHidesTheCellPastTheLastLevel) {
    StartOnHome();
    OpenList();
    engine::RecyclingListView* view = Scroller(List());
    EXPECT_EQ(view->numberOfCells(), 58);
    EXPECT_FLOAT_EQ(view->contentSize() - view->paddingTop() - view->paddingBottom(), 58 * 350.f);
    view->JumpToDataIndex(0, 0.5f, 0.5f, true);
    EXPECT_EQ(view->CellAt(0)->gameObject()->name(), "Cell 0 to 2");
    view->JumpToDataIndex(57, 1, 1, true);
    EXPECT_EQ(view->CellAt(57)->gameObject()->name(), "[Cross Ads]");
    LevelRowCellView* last = Row(List(), 56);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->gameObject()->name(), "Cell 168 to 170");
    // The object's name uses indices from 0 while ID counts from 1: index 168 is level 169, so the
    // second cell holds level 170.
    EXPECT_EQ(last->rowCellViews[1]->ID, 170);
    EXPECT_TRUE(last->rowCellViews[1]->container->activeSelf());
    EXPECT_FALSE(last->rowCellViews[2]->container->activeSelf()) << "no level 171";
}

TEST_F(ListLevelNewTest, ShowsPassedLevelsTheLevelToPlayAndLockedLevelsWithTheAdMarker) {
    StartOnHome([] {
        SectionSettings::SetLastLevel(12);
        SectionSettings::SetCurrentLevel(12);
        SectionSettings::SetListLevelUnlockByAds({40});
    });
    OpenList();
    // Every row in turn, on recycled cells: a cell never keeps the look of the level it showed before.
    for (int n = 1; n <= 170; ++n) {
        LevelCellView* cell = Cell(List(), n);
        ASSERT_NE(cell, nullptr) << n;
        // A recycled cell still bound to another level would make the checks below compare the
        // wrong tile, so a mismatch ends the test here.
        ASSERT_EQ(cell->ID, n);
        // Level 40 lies beyond the progress of 12 but is in the stored unlock list, so it counts
        // as neither locked nor passed.
        Look expected = n < 12    ? Look::Passed
                        : n == 12 ? Look::PlayNow
                        : n == 40 ? Look::OpenedByAds
                                  : Look::Locked;
        EXPECT_EQ(cell->look(), expected) << n;
        EXPECT_EQ(cell->playObj->activeSelf(), n == 12) << n;
        EXPECT_EQ(cell->adsObj->activeSelf(), expected == Look::Locked) << n;
        EXPECT_EQ(cell->UnlockLevel->activeSelf(), expected == Look::Passed || expected == Look::OpenedByAds)
            << n;
        EXPECT_EQ(cell->itemWinParent->gameObject()->activeSelf(), n != 12) << n;
        // A level opened by an ad shares the background of a passed one; only look() tells the two
        // apart here.
        const engine::SpritePtr& background = expected == Look::PlayNow  ? cell->bgImageProcessing
                                              : expected == Look::Locked ? cell->bgImageNotPass
                                                                         : cell->bgImagePass;
        EXPECT_EQ(cell->bgImage->sprite(), background) << n;
        EXPECT_EQ(cell->itemLevelIdText->text(), std::to_string(n));
    }
    // All 57 rows have been shown by now, so making a cell for each row would go far past this
    // bound.
    EXPECT_LE(Scroller(List())->createdCells(), 16) << "rows are recycled, not made per level";
}

TEST_F(ListLevelNewTest, ALockedLevelOpenedByAWatchedAdPlaysWithoutAnInterstitialAndStaysOpened) {
    StartOnHome([] {
        SectionSettings::SetLastLevel(12);
        SectionSettings::SetCurrentLevel(12);
    });
    OpenList();
    // Only the difference from this count matters, since earlier steps may have logged
    // interstitials of their own.
    const int interstitials = Lines("Show Interstitial Ad");
    TapLevel(List(), 15);
    WatchAd();
    Advance(FadeTime);
    EXPECT_FALSE(Active("ListLevel"));
    EXPECT_TRUE(Active("GamePlay"));
    EXPECT_EQ(controller->currentLevelID, 15);
    EXPECT_TRUE(controller->isPlayLevelByAds);
    EXPECT_EQ(Lines("Show Interstitial Ad"), interstitials);
    EXPECT_EQ(SectionSettings::GetListLevelUnlockByAds(), std::vector<int>{15});

    WinLevel();
    EXPECT_EQ(SectionSettings::LastLevel(), 12) << "a level opened by an ad advances nothing";
    Press("WinPopup/BtnHome");
    Advance(FadeTime);
    ASSERT_TRUE(Active("ListLevel"));
    LevelCellView* cell = Cell(List(), 15);
    EXPECT_EQ(cell->look(), Look::OpenedByAds);
    EXPECT_EQ(cell->bgImage->sprite(), cell->bgImagePass);
    EXPECT_FALSE(cell->adsObj->activeSelf());

    // Opened once, it plays again at once, now with the interstitial of any level past 3.
    const int before = Lines("Show Interstitial Ad");
    TapLevel(List(), 15);
    Advance(FadeTime);
    EXPECT_FALSE(AdShowing());
    EXPECT_EQ(controller->currentLevelID, 15);
    // The flag belongs to the play right after the ad. This tap finds level 15 already in the
    // stored list, so it needs no rewarded ad and the flag is off again.
    EXPECT_FALSE(controller->isPlayLevelByAds);
    EXPECT_EQ(Lines("Show Interstitial Ad"), before + 1);
    EXPECT_EQ(SectionSettings::GetListLevelUnlockByAds(), std::vector<int>{15}) << "stored once";

    // Reading the list after a restart shows that the unlock is saved and not just held by the
    // running game.
    Restart();
    EXPECT_EQ(SectionSettings::GetListLevelUnlockByAds(), std::vector<int>{15});
}

// An ad closed early must leave no trace: no stored unlock, no ad flag and no level started, even
// after the time a fade would take.
TEST_F(ListLevelNewTest, ASkippedAdLeavesTheLevelLocked) {
    StartOnHome([] { SectionSettings::SetLastLevel(12); });
    OpenList();
    TapLevel(List(), 20);
    CloseAdEarly();
    Advance(FadeTime);
    EXPECT_TRUE(Active("ListLevel"));
    EXPECT_TRUE(SectionSettings::GetListLevelUnlockByAds().empty());
    EXPECT_EQ(Cell(List(), 20)->look(), Look::Locked);
    EXPECT_FALSE(controller->isPlayLevelByAds);
}

struct TapRow {
    int level;
    bool replay;
};

class ListLevelTap : public LevelListTest, public testing::WithParamInterface<TapRow> {};

// With progress at 12, level 5 lies below it and turns the reply flag on, while 12 is the level to
// play and leaves it off.
TEST_P(ListLevelTap, APassedLevelIsAReplayTheLevelToPlayIsNot) {
    StartOnHome([] {
        SectionSettings::SetLastLevel(12);
        SectionSettings::SetCurrentLevel(12);
    });
    OpenList();
    TapLevel(List(), GetParam().level);
    Advance(FadeTime);
    EXPECT_EQ(controller->currentLevelID, GetParam().level);
    EXPECT_EQ(SectionSettings::IsReplyLevel(), GetParam().replay);
    EXPECT_TRUE(Active("GamePlay"));
    EXPECT_FALSE(Active("ListLevel"));
}

INSTANTIATE_TEST_SUITE_P(Levels, ListLevelTap, testing::Values(TapRow{5, true}, TapRow{12, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct OpenRow {
    int currentLevel;
    bool atEnd;  // the last row on the view's bottom, else the level's row centred
};

class ListLevelOpen : public LevelListTest, public testing::WithParamInterface<OpenRow> {};

TEST_P(ListLevelOpen, JumpsToTheRowOfTheCurrentLevelOrToTheEnd) {
    const int level = GetParam().currentLevel;
    StartOnHome([] { SectionSettings::SetLastLevel(170); });
    // Set just before opening, because the list goes by this id here and not by the stored last
    // level, which is 170 in every case.
    controller->currentLevelID = level;
    OpenList();
    engine::RecyclingListView* view = Scroller(List());
    if (GetParam().atEnd) {
        EXPECT_FLOAT_EQ(view->scrollPosition(), view->JumpPosition(56, 1, 1, true));
        EXPECT_NE(view->CellAt(56), nullptr);
    } else {
        // Level 80 gives row 79 / 3 = 26; half an entry, 175 of 350, leads from the start of the
        // row to its centre.
        const int row = (level - 1) / 3;
        const float centre = view->scrollPosition() + view->viewSize() / 2;
        EXPECT_NEAR(centre, view->EntryStart(row) + 175, 1) << "row " << row << " centred";
    }
}

// Level 157 is in row 52 and still centred, while 160 in row 53 already jumps to the end, so the
// two cases enclose the point where the rule changes.
INSTANTIATE_TEST_SUITE_P(Levels, ListLevelOpen,
                         testing::Values(OpenRow{10, false}, OpenRow{80, false}, OpenRow{157, false},
                                         OpenRow{160, true}, OpenRow{170, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.currentLevel); });

// The first flag scrolls to 0 whatever the level. The second goes by the stored last level, 100,
// in row 99 / 3 = 33, and not by currentLevelID 150, which would lead to row 49.
TEST_F(ListLevelNewTest, OpensAtTheTopAfterTheLastLevelAndAtTheFurthestLevelOnTheFirstOpen) {
    StartOnHome([] { SectionSettings::SetLastLevel(100); });
    controller->currentLevelID = 150;
    OpenList(true, false);
    EXPECT_FLOAT_EQ(Scroller(List())->scrollPosition(), 0);
    OpenList(false, true);
    engine::RecyclingListView* view = Scroller(List());
    EXPECT_NEAR(view->scrollPosition() + view->viewSize() / 2, view->EntryStart(33) + 175, 1);
}

TEST_F(ListLevelNewTest, ALevelPastTheFirstThirtyPlaysFromTheList) {
    StartOnHome([] {
        SectionSettings::SetLastLevel(40);
        SectionSettings::SetCurrentLevel(40);
    });
    OpenList();
    TapLevel(List(), 35);
    Advance(FadeTime + 0.1f);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(controller->currentLevelID, 35);
    EXPECT_TRUE(Active("GamePlay"));
    EXPECT_FALSE(Active("ListLevel"));
    // An error in the log fails the test even when the level and the screens look right.
    for (const engine::LogLine& line : log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(ListLevelNewTest, TheBackButtonLeadsHomeAndBringsBackTheCoinCounter) {
    StartOnHome();
    Press("Home/BtnSelectLevel");
    Advance(FadeTime);
    EXPECT_FALSE(Active("CoinsGroup"));
    Press("ListLevel/BtnBack");
    Advance(FadeTime);
    EXPECT_TRUE(Active("Home"));
    EXPECT_TRUE(Active("CoinsGroup"));
}

}  // namespace
}  // namespace game::test
