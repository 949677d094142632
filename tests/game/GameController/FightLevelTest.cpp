// Fight levels: loading them under the level parent and the result screens of a fight.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameController/GameSceneFixture.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"

namespace game::test {
namespace {

using FightLevelTest = GameSceneTest;

TEST_F(FightLevelTest, BonusLevelIsNamedByNumberAndLabelled) {
    WriteFight("LevelBonus/LevelBonus_4");
    Boot();
    controller->LoadLevelBonus(4);
    ASSERT_NE(controller->CurrentLevelBonus, nullptr);
    EXPECT_EQ(controller->CurrentLevelBonus->name(), "LevelBonus_4");
    EXPECT_EQ(controller->currentLevelBonusID, 4);
    EXPECT_EQ(ui->gameSpecial->LevelName->text(), "LEVEL 4");
    EXPECT_TRUE(ui->gameSpecial->followCamera);
}

struct ResultRow {
    const char* name;
    std::vector<const char*> results;  // in the order the fight reports them, a frame apart
    const char* opened;                // the one result screen that opens
};

class FightResults : public GameSceneTest, public testing::WithParamInterface<ResultRow> {};

TEST_P(FightResults, OnlyTheFirstResultOpensItsScreen) {
    const ResultRow& row = GetParam();
    WriteFight("LevelBonus/LevelBonus_1");
    Boot();
    controller->LoadLevelBonus(1);
    h.Step();
    for (const char* result : row.results) {
        if (std::string(result) == "win")
            controller->DoWinBonus();
        else
            controller->DoLoseBonus();
        h.Advance(0.2f);
    }
    // The first result is due at 0.5 s, a second one would be at 0.7 s.
    h.Advance(0.15f);

    EXPECT_FALSE(Active("Canvas/GameSpecial"));
    for (const char* screen : {"WinSpecial", "LoseSpecialPopup"})
        EXPECT_EQ(Active(std::string("Canvas/") + screen), std::string(screen) == row.opened) << screen;
    Find(std::string("Canvas/") + row.opened)->SetActive(false);
    h.Advance(0.5f);
    EXPECT_FALSE(Active("Canvas/WinSpecial"));
    EXPECT_FALSE(Active("Canvas/LoseSpecialPopup"));
}

INSTANTIATE_TEST_SUITE_P(Sequences, FightResults,
                         testing::Values(ResultRow{"WinTwice", {"win", "win"}, "WinSpecial"},
                                         ResultRow{"WinThenLose", {"win", "lose"}, "WinSpecial"},
                                         ResultRow{"LoseThenWin", {"lose", "win"}, "LoseSpecialPopup"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
