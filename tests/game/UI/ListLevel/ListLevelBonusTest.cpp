// The bonus level list: 20 levels in seven rows and the footer; reached levels play, the rest show the
// advertisement marker and ignore taps; the spacing of the rows follows the screen's shape.
#include "engine/core/Screen.h"
#include "engine/physics/RigidBody2D.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/StickMan.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/ListLevel/LevelListFixture.h"

namespace game::test {
namespace {

using Look = LevelCellView::Look;
using ListLevelBonusTest = LevelListTest;

// Cell maps level n to row (n - 1) / 3 and tile (n - 1) % 3, so level 20 is tile 1 of row 6. With
// the current level at 5, levels 1 to 4 look passed, 5 is the one to play and 6 to 20 are locked.
TEST_F(ListLevelBonusTest, HoldsSevenRowsAndTheFooterAndHidesCellTwentyOne) {
    StartOnHome([] { SectionSettings::SetCurrentLevelBonusID(5); });
    Bonus()->OnOpen(false, true);
    Step();
    // Twenty levels at three a row need seven rows, the last one partly filled; the footer makes
    // the eighth cell.
    EXPECT_EQ(Scroller(Bonus())->numberOfCells(), 8);
    for (int n = 1; n <= 20; ++n) {
        LevelCellView* cell = Cell(Bonus(), n);
        ASSERT_NE(cell, nullptr) << n;
        Look expected = n < 5 ? Look::Passed : n == 5 ? Look::PlayNow : Look::Locked;
        EXPECT_EQ(cell->look(), expected) << n;
        EXPECT_EQ(cell->playObj->activeSelf(), n == 5) << n;
        EXPECT_EQ(cell->adsObj->activeSelf(), n > 5) << n;
    }
    // Row 6, tile 2 works out as level 6 * 3 + 2 + 1 = 21. The tile object still exists in the
    // row, so it is the container being off that keeps it from the player.
    EXPECT_FALSE(Row(Bonus(), 6)->rowCellViews[2]->container->activeSelf()) << "no level 21";
}

// The current level normally has the play look, as level 5 does above; when it is the last one,
// level 20 counts as passed too and no tile is left to play.
TEST_F(ListLevelBonusTest, EveryLevelLooksPassedOnceTheLastIsReached) {
    StartOnHome([] { SectionSettings::SetCurrentLevelBonusID(20); });
    Bonus()->OnOpen(true, false);
    Step();
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(Cell(Bonus(), n)->look(), Look::Passed) << n;
}

TEST_F(ListLevelBonusTest, ALockedLevelOnlySoundsAReachedOneLoadsItsFight) {
    StartOnHome([] { SectionSettings::SetCurrentLevelBonusID(5); });
    Bonus()->OnOpen(false, false);
    Step();
    TapLevel(Bonus(), 7);
    // Checked straight after the tap, when a fade would just have begun; the wait that follows
    // gives a late change of screen time to show as well.
    EXPECT_FALSE(ui->fadeScreen->gameObject()->activeSelf()) << "no change of screen";
    Advance(FadeTime);
    EXPECT_TRUE(Active("ListLevelBonus"));
    EXPECT_EQ(Lines("Show Rewarded Ad"), 0);

    // Level 3 lies below the current level 5, so it can be replayed, and the fight loaded is the
    // tapped one, not the furthest reached.
    TapLevel(Bonus(), 3);
    Advance(FadeTime);
    ASSERT_NE(controller->CurrentLevelBonus, nullptr);
    EXPECT_EQ(controller->currentLevelBonusID, 3);
    EXPECT_FALSE(Active("ListLevelBonus"));
    EXPECT_TRUE(Active("GameSpecial"));
}

TEST_F(ListLevelBonusTest, AFightTappedInTheListCountsDownWakesTheFightersAndEndsInItsResult) {
    StartOnHome([] { SectionSettings::SetCurrentLevelBonusID(5); });
    Bonus()->OnOpen(false, false);
    Step();
    TapOn(Cell(Bonus(), 2)->button->gameObject());
    Advance(FadeTime);
    ASSERT_NE(controller->CurrentLevelBonus, nullptr);
    EXPECT_EQ(controller->CurrentLevelBonus->name(), "LevelBonus_2");
    GameSpecial* hud = ui->gameSpecial.get();
    EXPECT_TRUE(hud->CounterText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hud->GameReady);
    auto& fighters = controller->CurrentLevelBonus->sticMans;
    ASSERT_GE(fighters.size(), 2u);
    // Four counts of one second each, with 0.2 s to spare.
    Advance(4.2f);  // "3", "2", "1", "GO!" and the second after it
    EXPECT_TRUE(hud->GameReady);
    for (auto& fighter : fighters) EXPECT_TRUE(fighter->rigidbodies2D.front()->simulated());
    EXPECT_EQ(ui->game_Mode, UIController::GAME_MODE::LEVEL);

    // The first fighter in the list is the player; the damage is far above any health, so one blow
    // decides the fight.
    fighters.front()->DealDmg(100000);
    Advance(1.7f);
    EXPECT_TRUE(Active("LoseSpecialPopup")) << "the player's fall ends the fight";
}

TEST_F(ListLevelBonusTest, BackLeadsToTheGameModeScreen) {
    StartOnHome();
    Bonus()->OnOpen(false, false);
    Press("ListLevelBonus/BtnBack");
    Advance(FadeTime);
    EXPECT_FALSE(Active("ListLevelBonus"));
    EXPECT_TRUE(Active("GameModePopup"));
}

struct SpacingRow {
    int width, height;
    float spacing;
};

// The screen size is static state that outlives a test, so the destructor puts 1080x1920 back for
// whichever test runs next, even after a failed assertion.
class RowSpacing : public LevelListTest, public testing::WithParamInterface<SpacingRow> {
  protected:
    ~RowSpacing() override { engine::Screen::SetSize(1080, 1920); }
};

TEST_P(RowSpacing, FollowsTheScreenAspect) {
    // The size is set before the game starts and the list opens, so the row is laid out for this
    // shape from the beginning.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    StartOnHome();
    OpenList();
    LevelRowCellView* row = Row(List(), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->layoutGroup->spacing(), GetParam().spacing);
    // At an aspect of 0.5, which is also that of 960x1920, the template's own spacing comes back
    // unchanged.
    const float templateSpacing = List()->rowCellViewTemplate->layoutGroup->spacing();
    EXPECT_FLOAT_EQ(LevelRowCellView::SpacingFor(0.5f, templateSpacing), templateSpacing);
}

// The aspects are 0.75, 0.6 and 0.5. The spacing does not simply grow or shrink with them: the
// middle one has the value nearest zero.
INSTANTIATE_TEST_SUITE_P(Aspects, RowSpacing,
                         testing::Values(SpacingRow{1440, 1920, -500}, SpacingRow{1152, 1920, -400},
                                         SpacingRow{960, 1920, -440}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence 1440x1920 with a plain letter between the numbers.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game::test
