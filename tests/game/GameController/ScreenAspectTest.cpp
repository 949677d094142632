// The canvas scaler follows the screen's shape; the design aspect itself keeps the scene's value.
#include <gtest/gtest.h>

#include "game/GameController/GameSceneFixture.h"

namespace game::test {
namespace {

TEST(Round, ExactHalvesGoToTheEvenNeighbour) {
    EXPECT_FLOAT_EQ(GameController::Round(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(GameController::Round(0.375f, 2), 0.38f);
    EXPECT_FLOAT_EQ(GameController::Round(0.5625f, 2), 0.56f);
    EXPECT_FLOAT_EQ(GameController::Round(-0.125f, 2), -0.12f);
    EXPECT_FLOAT_EQ(GameController::Round(0.4615f, 2), 0.46f);
}

struct AspectRow {
    int width, height;
    float match;
};

class ScreenAspect : public GameSceneTest, public testing::WithParamInterface<AspectRow> {};

TEST_P(ScreenAspect, SetsTheCanvasMatch) {
    // The size has to be set before Boot, since the match is read straight after it with no frame
    // in between.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    Boot();
    auto* scaler = Find("Canvas")->GetComponent<engine::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), GetParam().match);
}

// 1080/1920 is 0.5625 and gives 0.5; the narrower 1080/2340, about 0.4615, gives 0; the wider
// 1200/1920, 0.625, gives 1.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenAspect,
                         testing::Values(AspectRow{1080, 1920, 0.5f}, AspectRow{1080, 2340, 0},
                                         AspectRow{1200, 1920, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game::test
