// The camera's framing: the screen adaptation, the still camera of puzzle levels, the fight framing.
#include "game/Camera/CameraScale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

// One screen size and the branch of the size checks it should take.
struct ScreenRow {
    const char* name;
    int width, height;
    bool narrow;  // narrower than 9:16 above the banner: the designed width fills it
};

class CameraScreen : public testing::TestWithParam<ScreenRow> {
  protected:
    // Screen's size is static, so it outlives the test; putting 1080 by 1920 back keeps one case's
    // screen from leaking into the tests that run after it.
    ~CameraScreen() override { engine::Screen::SetSize(1080, 1920); }
};

// Builds the camera under test in the harness's scene. The camera and `scale` belong to that
// scene, so neither pointer may be used once `h` is gone.
engine::Camera* MakeCamera(engine::Harness& h, CameraScale*& scale) {
    engine::SceneObject* o = h.scene().CreateObject("Main Camera", nullptr, true);
    o->transform()->SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    // Half the view's height in world units: the designed view is 10 units tall, which is where
    // the 5 and the 10 in the checks come from.
    camera->orthographicSize = 5;
    scale = static_cast<CameraScale*>(
        engine::TypeRegistry::AddTo(*o, *engine::TypeRegistry::Find(typeid(CameraScale)), false));
    // The camera is handed over before Awaken, so the component finds it, with its size of 5, as
    // soon as it wakes.
    scale->_camera = camera;
    h.scene().Awaken(o);
    return camera;
}

TEST_P(CameraScreen, KeepsTheDesignedWidthAboveTheBannerOnEveryScreen) {
    const ScreenRow& row = GetParam();
    // Set before the camera is made: no frame is stepped in this test, so the adaptation has to
    // come out of MakeCamera alone.
    engine::Screen::SetSize(row.width, row.height);
    engine::Harness h;
    CameraScale* scale = nullptr;
    engine::Camera* camera = MakeCamera(h, scale);
    // The banner is 50 units high on a screen 320 wide, scaled to pixels and rounded: 1080 * 50 /
    // 320 = 168.75 gives 169.
    const float banner = std::round(row.width * 50.f / 320.f);
    const engine::Rect view = camera->pixelRect();
    EXPECT_NEAR(view.y, banner, 0.5f) << "the playfield starts on top of the folded banner";
    EXPECT_NEAR(view.yMax(), row.height, 0.5f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, -camera->orthographicSize, 0}).y, banner, 0.5f);
    EXPECT_FLOAT_EQ(scale->_cameraSizeOrigin, camera->orthographicSize);
    const float visibleWidth = 2 * camera->orthographicSize * camera->aspect();
    if (row.narrow) {
        // A narrow view grows taller until the designed width fits. At 1080 by 2340 the banner
        // leaves 2171 pixels, an aspect of about 0.497 against 0.5625, so the size rises from 5 to
        // about 5.65.
        EXPECT_NEAR(visibleWidth, 10 * CameraScale::DesignAspect, 1e-3f);
        EXPECT_GT(camera->orthographicSize, 5);
    } else {
        EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
        EXPECT_GE(visibleWidth, 10 * CameraScale::DesignAspect);
    }
}

// NineBySixteen is not narrow, because the banner shortens the view: 1080 / (1920 - 169) is about
// 0.617, wider than 9:16.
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
    // Position and size are both put wrong by hand; a single step has to bring both back.
    camera->transform()->SetPosition({3, -2, -4});
    camera->orthographicSize = 9;
    h.Step();
    EXPECT_EQ(camera->transform()->position(), (engine::Vec3{0, 0, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

struct FramingRow {
    const char* name;
    std::vector<engine::Vec2> points;
    // The part of the view free for fighters, as fractions from the bottom left. In
    // AboveTheControls it spans 0.5 to 0.8 in height, so its middle, 0.65, lies 0.15 above the
    // view's centre and the camera sits 0.15 * 2 * size below the fighter.
    engine::Rect clear;
    engine::Vec3 target;
    float size;
};

class FightFraming : public testing::TestWithParam<FramingRow> {};

constexpr float Aspect = CameraScale::DesignAspect;
constexpr engine::Rect Whole{0, 0, 1, 1};
constexpr float M = CameraScale::FollowMargin;

TEST_P(FightFraming, PutsTheFightersInTheClearAreaAndGrowsWithTheirSpread) {
    const FramingRow& row = GetParam();
    CameraScale::Framing framing = CameraScale::FrameFollowPoints(row.points, 5, Aspect, row.clear);
    EXPECT_NEAR(framing.target.x, row.target.x, 1e-3);
    EXPECT_NEAR(framing.target.y, row.target.y, 1e-3);
    EXPECT_EQ(framing.target.z, -10);
    EXPECT_NEAR(framing.size, row.size, 1e-3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fighters, FightFraming, testing::Values(
    FramingRow{"SideBySide",     {{-15, 2}, {15, 2}},         Whole, {0, 2, -10},  (30 + 2 * CameraScale::SideMargin) / (2 * Aspect)},
    FramingRow{"OneAboveOther",  {{4, -15}, {4, 15}},         Whole, {4, 0, -10},  (30 + 2 * M) / 2},
    FramingRow{"CloseTogether",  {{1, 1}, {2, 1}, {1.5f, 2}}, Whole, {1.5f, 1.5f, -10}, (1 + 2 * CameraScale::SideMargin) / (2 * Aspect)},
    // A band from half-way up to 80 % of the view: the fighter stands in its middle, the size fits its height.
    FramingRow{"AboveTheControls", {{0, 0}},                  {0, 0.5f, 1, 0.3f}, {0, -0.3f * 2 * M / 0.6f, -10},
               2 * M / 0.6f}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CameraScale, NeverFramesTighterThanTheAdaptedSize) {
    // A lone point has no spread, so only the margins ask for room, and the adapted size of 8 wins
    // over them.
    EXPECT_FLOAT_EQ(CameraScale::FrameFollowPoints({{0, 0}}, 8, Aspect).size, 8);
}

// The framed box lies in the clear area for any spread, and the size never jumps as the fighters part:
// a small step apart is a small change of size, across and up alike.
TEST(CameraScale, FramesEverySpreadInsideTheClearAreaWithoutAJump) {
    const engine::Rect clear{0.04f, 0.45f, 0.92f, 0.35f};
    float last = 0;
    for (int step = 0; step <= 400; ++step) {
        const float d = step * 0.1f;
        // The points part unevenly, so the centre moves while the box grows: at d = 10 they are
        // (-7, 1) and (3, 9), around (-2, 5).
        const std::vector<engine::Vec2> points{{-d * 0.7f, 1}, {d * 0.3f, 1 + d * 0.8f}};
        const CameraScale::Framing f = CameraScale::FrameFollowPoints(points, 5, Aspect, clear);
        for (engine::Vec2 p : points) {
            // Turns a world position into a fraction of the view, which is 2 * size * Aspect wide
            // and 2 * size tall around the target; a point on the target gives 0.5.
            const float u = 0.5f + (p.x - f.target.x) / (2 * f.size * Aspect);
            const float v = 0.5f + (p.y - f.target.y) / (2 * f.size);
            EXPECT_GE(u, clear.xMin() - 1e-4f) << d;
            EXPECT_LE(u, clear.xMax() + 1e-4f) << d;
            EXPECT_GE(v, clear.yMin() - 1e-4f) << d;
            EXPECT_LE(v, clear.yMax() + 1e-4f) << d;
        }
        if (step > 0) {
            // A step widens the box by 0.1 and raises it by 0.08. Fitted to the clear area, that
            // is about 0.1 of size by width or 0.11 by height, so 0.25 leaves room for smooth
            // growth but not for a jump.
            EXPECT_LT(std::fabs(f.size - last), 0.25f) << "a jump at spread " << d;
        }
        last = f.size;
    }
}

// The camera stays at the origin here, so the farthest point on one side decides, not the spread:
// x = 9 needs a half width of 9 plus the margin, and dividing by the aspect turns that into a
// size.
TEST(CameraScale, KeepsEveryPointInViewAroundWhereTheCameraIs) {
    const std::vector<engine::Vec2> points{{-3, 0}, {9, 4}};
    const float size = CameraScale::SizeKeepingInView(points, {0, 0}, Aspect);
    EXPECT_FLOAT_EQ(size, (9 + CameraScale::InViewMargin) / Aspect);
}

}  // namespace
}  // namespace game
