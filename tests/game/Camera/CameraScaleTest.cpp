// The camera's framing: the screen adaptation, the still camera of puzzle levels, the fight framing.
#include "game/Camera/CameraScale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

// The narrow flag describes the area left above the banner. At 1080x2340 the banner takes 169
// pixels and leaves 1080:2171, about 0.50 and below 9:16 (0.5625). At 1080x1920 it leaves
// 1080:1751, about 0.62, so that screen is not narrow.
struct ScreenRow {
    const char* name;
    int width, height;
    bool narrow;  // narrower than 9:16 above the banner: the designed width fills it
};

class CameraScreen : public testing::TestWithParam<ScreenRow> {
  protected:
    // The screen size is global. Restoring it in the destructor keeps later tests independent of
    // the last row, even after a failed assertion.
    ~CameraScreen() override { engine::Screen::SetSize(1080, 1920); }
};

// Builds a camera at the designed size of 5 and returns it, with the scaler handed back through
// the second parameter. The scaler receives its camera before Awaken, so its start-up code already
// finds it.
engine::Camera* MakeCamera(engine::Harness& h, CameraScale*& scale) {
    engine::SceneObject* o = h.scene().CreateObject("Main Camera", nullptr, true);
    o->transform()->SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    scale = static_cast<CameraScale*>(
        engine::TypeRegistry::AddTo(*o, *engine::TypeRegistry::Find(typeid(CameraScale)), false));
    scale->_camera = camera;
    h.scene().Awaken(o);
    return camera;
}

TEST_P(CameraScreen, KeepsTheDesignedWidthAboveTheBannerOnEveryScreen) {
    const ScreenRow& row = GetParam();
    // The size has to be set before the camera is woken, since the test runs no frame that could
    // adapt it later.
    engine::Screen::SetSize(row.width, row.height);
    engine::Harness h;
    CameraScale* scale = nullptr;
    engine::Camera* camera = MakeCamera(h, scale);
    // The banner is 50 units high on a screen 320 wide, so 1080 pixels give 168.75, rounded to
    // 169.
    const float banner = std::round(row.width * 50.f / 320.f);
    const engine::Rect view = camera->pixelRect();
    EXPECT_NEAR(view.y, banner, 0.5f) << "the playfield starts on top of the folded banner";
    EXPECT_NEAR(view.yMax(), row.height, 0.5f);
    // The camera sits at height 0, so minus the orthographic size is the lowest visible world
    // point, and it has to land on the banner's top edge.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, -camera->orthographicSize, 0}).y, banner, 0.5f);
    EXPECT_FLOAT_EQ(scale->_cameraSizeOrigin, camera->orthographicSize);
    // The orthographic size is half the visible height, hence the factor 2. The designed height is
    // therefore 10 for a size of 5.
    const float visibleWidth = 2 * camera->orthographicSize * camera->aspect();
    if (row.narrow) {
        // On a narrow screen the size grows until the designed width fits again. At 1080x2340 it
        // goes from 5 to about 5.65.
        EXPECT_NEAR(visibleWidth, 10 * CameraScale::DesignAspect, 1e-3f);
        EXPECT_GT(camera->orthographicSize, 5);
    } else {
        EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
        EXPECT_GE(visibleWidth, 10 * CameraScale::DesignAspect);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraScreen,
                         testing::Values(ScreenRow{"NineByNineteenAndAHalf", 1080, 2340, true},
                                         ScreenRow{"NineBySixteen", 1080, 1920, false},
                                         ScreenRow{"ThreeByFour", 1536, 2048, false},
                                         ScreenRow{"Landscape", 1920, 1080, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraScale, StandsStillAtTheOriginWithoutAFight) {
    engine::Harness h;
    CameraScale* scale = nullptr;
    engine::Camera* camera = MakeCamera(h, scale);
    // Position and size are deliberately wrong, so a single step has to put back both.
    camera->transform()->SetPosition({3, -2, -4});
    camera->orthographicSize = 9;
    h.Step();
    EXPECT_EQ(camera->transform()->position(), (engine::Vec3{0, 0, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

struct FramingRow {
    const char* name;
    std::vector<engine::Vec2> points;
    engine::Vec3 target;
    float size;
};

class FightFraming : public testing::TestWithParam<FramingRow> {};

TEST_P(FightFraming, CentresOnTheFightersAndGrowsWithTheirSpread) {
    const FramingRow& row = GetParam();
    CameraScale::Framing framing = CameraScale::FrameFollowPoints(row.points, 5);
    // The target is the centre of the box around the points, not their average. The three close
    // points span 1 to 2 in height, which gives 1.5, where the average would be 1.33.
    EXPECT_NEAR(framing.target.x, row.target.x, 1e-4);
    EXPECT_NEAR(framing.target.y, row.target.y, 1e-4);
    EXPECT_EQ(framing.target.z, -10);
    EXPECT_NEAR(framing.size, row.size, 1e-4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fighters, FightFraming, testing::Values(
    FramingRow{"SideBySide",     {{-15, 2}, {15, 2}},         {0, 2, -10},  37.8f},
    FramingRow{"OneAboveOther",  {{4, -15}, {4, 15}},         {4, 0, -10},  22.68f},
    FramingRow{"CloseTogether",  {{1, 1}, {2, 1}, {1.5f, 2}}, {1.5f, 1.5f, -10}, 7.02f},
    FramingRow{"NeverBelowTheDesign", {{0, 0}},               {0, 0, -10},  6.48f}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CameraScale, NeverFramesTighterThanTheAdaptedSize) {
    // A single point asks for 6.48 by itself, so a minimum of 8 decides the result. With the
    // minimum of 5 used in the table, 6.48 stands.
    EXPECT_FLOAT_EQ(CameraScale::FrameFollowPoints({{0, 0}}, 8).size, 8);
}

}  // namespace
}  // namespace game
