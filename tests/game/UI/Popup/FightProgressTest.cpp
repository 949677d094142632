// The way through the bonus fights, tapped on the result screens: wins and paid skips lead to the same
// next fight, a boss stands in the fifth slot of each block, a lost replay never lowers the furthest
// level, the last fight leaves every fight won, and the win screen's faces show what the block has won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/UI/ListLevel/LevelCellView.h"
#include "game/UI/ListLevel/LevelRowCellView.h"
#include "game/UI/ListLevel/ListLevelBonus.h"
#include "game/UI/Popup/FightScreensFixture.h"
#include "game/UI/Popup/WinSpecial.h"

namespace game::test {
namespace {

class FightProgressTest : public FightScreensTest {
  protected:
    // The mode screen's bonus button opens the fight at the furthest level reached.
    void StartAt(int reached) {
        StartBonus([reached] { SectionSettings::SetCurrentLevelBonusID(reached); });
        Advance(CountdownTime);
    }
    // Faces of the win screen that smile, in order (the boss last).
    std::vector<bool> Smiles() {
        WinSpecial* win = ui->winSpecial.get();
        std::vector<bool> out;
        for (auto& face : win->faceImages) out.push_back(face->sprite() == win->smilingFace);
        out.push_back(win->faceImagesBoss->sprite() == win->smilingFaceBoss);
        return out;
    }
};

struct OnwardRow {
    const char* name;
    int reached;         // the furthest level; the mode screen opens its fight
    const char* fought;  // the fight that opens there
    const char* next;    // the fight after it is won, and after it is lost and skipped
    int nextID;
};

class Onward : public FightProgressTest, public testing::WithParamInterface<OnwardRow> {
  protected:
    void Leave(bool skip) {
        const OnwardRow& row = GetParam();
        StartAt(row.reached);
        ASSERT_EQ(FightName(), row.fought);
        if (skip) {
            SkipFight();
        } else {
            WinFight();
            TapNext();
        }
        EXPECT_EQ(FightName(), row.next);
        EXPECT_EQ(controller->currentLevelBonusID, row.nextID);
        EXPECT_EQ(SectionSettings::CurrentLevelBonusID(), row.nextID);
        EXPECT_TRUE(Active("GameSpecial"));
        EXPECT_FALSE(Hud()->GameReady) << "the next fight counts down";
    }
};

TEST_P(Onward, AWinLeadsToTheNextFight) {
    Leave(false);
}

TEST_P(Onward, APaidSkipLeadsWhereAWinDoes) {
    Leave(true);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, Onward,
    testing::Values(OnwardRow{"LevelFourToTheFirstBoss", 4, "LevelBonus_4", "Level_Bonus_Boss", 5},
                    OnwardRow{"FirstBossToLevelSix", 5, "Level_Bonus_Boss", "LevelBonus_6", 6},
                    OnwardRow{"LevelSevenToEight", 7, "LevelBonus_7", "LevelBonus_8", 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightProgressTest, LosingAReplayedFightKeepsTheFurthestLevel) {
    StartOnHome([] { SectionSettings::SetCurrentLevelBonusID(15); });
    ListLevelBonus* list = ui->listLevelBonus.get();
    list->OnOpen(true, false);
    Step();
    auto* row = dynamic_cast<LevelRowCellView*>(list->scroller->CellAt(0));
    ASSERT_NE(row, nullptr);
    TapOn(row->rowCellViews[2]->button->gameObject());  // level 3
    Advance(FadeTime);
    ASSERT_EQ(FightName(), "LevelBonus_3");
    Advance(CountdownTime);
    KillPlayer();
    ASSERT_TRUE(Active("LoseSpecialPopup"));
    EXPECT_EQ(SectionSettings::CurrentLevelBonusID(), 15);
    Restart();
    EXPECT_EQ(controller->currentLevelBonusID, 15) << "the next session starts at the furthest level";
}

TEST_F(FightProgressTest, TheLastFightLeavesEveryFightWonAndTheModeScreenLeadsToTheEndlessFight) {
    StartAt(20);
    ASSERT_EQ(FightName(), "Level_Bonus_Boss");
    WinFight();
    TapNext();
    EXPECT_EQ(SectionSettings::NumberOfCoin(), WinSpecial::coinNextLevel);
    EXPECT_TRUE(Active("GameModePopup")) << "no boss again after the last";
    EXPECT_FALSE(Active("GameSpecial"));
    Step();
    EXPECT_EQ(Fight(), nullptr);
    EXPECT_TRUE(SectionSettings::PassTotalLevelBonus());

    Advance(FadeTime);  // the cover lifts
    Tap("GameModePopup/BtnLevels");
    Step(2);
    EXPECT_EQ(ui->game_Mode, UIController::GAME_MODE::ENDLESS);
    EXPECT_EQ(FightName(), "LevelEndless");

    // A later session: the list shows every fight won, and a replay goes on as a win does, paying as one.
    Restart([] { SectionSettings::SetFirstOpen(false); });
    Advance(LoadingTime);
    ListLevelBonus* list = ui->listLevelBonus.get();
    list->OnOpen(true, false);
    Step();
    auto* row = dynamic_cast<LevelRowCellView*>(list->scroller->CellAt(6));
    if (!row) {
        list->scroller->JumpToDataIndex(6, 0.5f, 0.5f, true);
        Step();
        row = dynamic_cast<LevelRowCellView*>(list->scroller->CellAt(6));
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rowCellViews[1]->look(), LevelCellView::Look::Passed);  // level 20
    TapOn(row->rowCellViews[0]->button->gameObject());                     // level 19
    Advance(FadeTime);
    ASSERT_EQ(FightName(), "LevelBonus_19");
    Advance(CountdownTime);
    const int coins = SectionSettings::NumberOfCoin();
    WinFight();
    TapNext();
    EXPECT_EQ(SectionSettings::NumberOfCoin(), coins + WinSpecial::coinNextLevel);
    EXPECT_EQ(FightName(), "LevelBonus_20") << "the beaten boss is not offered again";
}

TEST_F(FightProgressTest, TheFacesShowWhatTheBlockHasWonAndKeepNoStaleSmile) {
    StartAt(4);
    WinFight();
    EXPECT_EQ(Smiles(), (std::vector<bool>{true, true, true, true, false}));
    TapNext();
    ASSERT_EQ(FightName(), "Level_Bonus_Boss");
    Advance(CountdownTime);
    WinFight();
    EXPECT_EQ(Smiles(), (std::vector<bool>{true, true, true, true, true}));
    TapNext();
    ASSERT_EQ(FightName(), "LevelBonus_6");
    Advance(CountdownTime);
    WinFight();
    EXPECT_EQ(Smiles(), (std::vector<bool>{true, false, false, false, false}));
    TapNext();

    Restart([] { SectionSettings::SetFirstOpen(false); });  // a session starting mid-block (at 7)
    Advance(LoadingTime);
    Tap("Home/BtnLvBonus");
    Advance(2 * FadeTime);  // the cover comes down and lifts again
    Tap("GameModePopup/BtnLevels");
    Step(2);
    ASSERT_EQ(FightName(), "LevelBonus_7");
    Advance(CountdownTime);
    WinFight();
    EXPECT_EQ(Smiles(), (std::vector<bool>{true, true, false, false, false}));
}

struct StoredRow {
    int stored;
    int reads;
    const char* fight;
};

class StoredBonusLevel : public FightProgressTest, public testing::WithParamInterface<StoredRow> {};

TEST_P(StoredBonusLevel, OutsideTheLevelsReadsClampedWithOneWarning) {
    const StoredRow& row = GetParam();
    StartBonus([&] { SectionSettings::SetCurrentLevelBonusID(row.stored); });
    EXPECT_EQ(controller->currentLevelBonusID, row.reads);
    EXPECT_EQ(FightName(), row.fight);
    ASSERT_NE(Player(), nullptr) << "a real fight, not an empty arena";
    ui->listLevelBonus->OnOpen(false, false);
    Step();
    int warnings = 0;
    for (const engine::LogLine& line : log().Lines())
        warnings += line.text.find("Stored bonus level " + std::to_string(row.stored)) != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredBonusLevel,
                         testing::Values(StoredRow{37, 20, "Level_Bonus_Boss"},
                                         StoredRow{0, 1, "LevelBonus_1"}, StoredRow{-4, 1, "LevelBonus_1"}),
                         [](const auto& info) {
                             return "Stored" +
                                    std::to_string(info.param.stored < 0 ? -info.param.stored
                                                                         : info.param.stored) +
                                    (info.param.stored < 0 ? "Below" : "");
                         });

}  // namespace
}  // namespace game::test
