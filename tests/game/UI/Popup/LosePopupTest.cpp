// The lose screen restarts the level by itself after 3 s, with an interstitial only from level 4 on.
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Popup/LosePopup.h"

namespace game::test {
namespace {

using LosePopupTest = GameScreensTest;

// The result is used unchecked by the callers, so the object must exist and carry a LosePopup.
LosePopup* Lose(engine::SceneObject* object) {
    return object->GetComponent<LosePopup>();
}

TEST_F(LosePopupTest, RestartsTheLevelThreeSecondsAfterOpening) {
    Start();
    engine::Ref<LevelContent> lost = Level();
    // The controls are closed first, so finding them active at the end shows that the restart
    // opened them again.
    ui->gamePlay->OnClose();
    Lose(Find("LosePopup"))->OnOpen();
    Advance(2.9f);
    EXPECT_TRUE(Active("LosePopup"));
    EXPECT_TRUE(lost);
    // 2.9 + 0.2 = 3.1 s, just past the 3 s restart.
    Advance(0.2f);
    EXPECT_FALSE(Active("LosePopup"));
    EXPECT_FALSE(lost);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(controller->currentLevelID, 1);
    EXPECT_TRUE(Active("GamePlay"));
}

struct LoseRow {
    int level;
    int interstitials;
};

class LoseInterstitial : public GameScreensTest, public testing::WithParamInterface<LoseRow> {};

TEST_P(LoseInterstitial, AsksForOneOnlyFromLevelFour) {
    Start();
    // The ID alone decides the row; the loaded level is still the one from Start(). Levels 3 and 4
    // lie on either side of the threshold.
    controller->currentLevelID = GetParam().level;
    log().Clear();
    Lose(Find("LosePopup"))->OnOpen();
    Advance(3.1f);
    EXPECT_EQ(Lines("Show Interstitial Ad"), GetParam().interstitials);
}

INSTANTIATE_TEST_SUITE_P(Levels, LoseInterstitial, testing::Values(LoseRow{3, 0}, LoseRow{4, 1}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace game::test
