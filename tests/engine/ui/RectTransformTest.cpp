/*
 * Checks how anchored rectangles and the canvas scale turn into rectangles on the screen. The
 * tests place elements on the fixture's canvas, change the screen size, the match value or the
 * transform, and read the result back through ScreenRect. Expected numbers are pixels with y going
 * up from the bottom, while placements are in canvas units, so the two differ by the canvas scale.
 * After a change of screen or match, Layout runs before a ScreenRect is read.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

using RectLayout = UiTest;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct AspectCase {
    int width, height;
    float match;
    Rect corner;   // 200 x 100, 20 in from the right and 40 down from the top
    Rect stretch;  // the bottom half, 50 in from each side
};

class AnchoredLayout : public UiTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AnchoredLayout, FollowsTheScreenAtEachAspect) {
    const AspectCase& c = GetParam();
    auto* corner = Element(canvas, "Corner", {}, {200, 100})->GetComponent<RectTransform>();
    corner->SetPivot({1, 1});
    // With the pivot and both anchors at the top right, the position is the offset of the
    // element's own top-right corner. At 1080 x 1920 that corner lies at (1060, 1880), so the
    // rectangle starts at (860, 1780).
    corner->SetPlacement({1, 1}, {1, 1}, {-20, -40}, {200, 100});
    auto* stretch = Element(canvas, "Stretch", {}, {})->GetComponent<RectTransform>();
    // Where the anchors are apart, the size is added to the span between them: 1080 - 100 = 980
    // wide, and half the height with nothing added.
    stretch->SetPlacement({0, 0}, {1, 0.5f}, {}, {-100, 0});

    Screen::SetSize(c.width, c.height);
    canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    h.scene().System<UiSystem>().Layout();

    ExpectRect(corner->ScreenRect(), c.corner);
    ExpectRect(stretch->ScreenRect(), c.stretch);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, AnchoredLayout,
    ::testing::Values(AspectCase{1080, 1920, 0, {860, 1780, 200, 100}, {50, 0, 980, 960}},
                      // Wider (0.75) matching the height: the canvas grows sideways, scale stays 1.
                      AspectCase{1440, 1920, 1, {1220, 1780, 200, 100}, {50, 0, 1340, 960}},
                      // Taller (0.46) matching the width: the canvas grows upwards.
                      AspectCase{1080, 2340, 0, {860, 2200, 200, 100}, {50, 0, 980, 1170}},
                      // Half the reference: everything at half size.
                      AspectCase{540, 960, 0, {430, 890, 100, 50}, {25, 0, 490, 480}}));

struct ScaleCase {
    int width, height;
    float match, scale;
};

class ScalerMatch : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScalerMatch, BlendsWidthAndHeightRatiosLogarithmically) {
    const ScaleCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(c.match);
    // The ratios to the 1080 x 1920 reference are blended as logarithms. At 1440 x 1920 they are
    // 4/3 and 1, so a match of 0.5 gives the square root of 4/3, 1.1547.
    EXPECT_NEAR(scaler->CurrentScale(), c.scale, 1e-4f);
    Vec2 size = canvas->GetComponent<Canvas>()->size();
    EXPECT_NEAR(size.x * c.scale, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(size.y * c.scale, static_cast<float>(c.height), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Matches, ScalerMatch,
                         ::testing::Values(ScaleCase{1440, 1920, 0, 4.f / 3.f}, ScaleCase{1440, 1920, 1, 1},
                                           ScaleCase{1440, 1920, 0.5f, 1.1547005f},
                                           ScaleCase{1080, 2340, 0, 1}, ScaleCase{1080, 2340, 1, 1.21875f},
                                           // Twice as wide and half as tall cancel out at 0.5.
                                           ScaleCase{2160, 960, 0.5f, 1}));

TEST_F(RectLayout, ChangingTheMatchAtRunTimeRescalesTheCanvas) {
    Screen::SetSize(1440, 1920);
    auto* box = Element(canvas, "Box", {540, 960}, {100, 100})->GetComponent<RectTransform>();
    auto& ui = h.scene().System<UiSystem>();
    ui.Layout();
    EXPECT_NEAR(box->ScreenRect().width, 100 * 4.f / 3.f, 1e-3f);
    canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    ui.Layout();
    EXPECT_NEAR(box->ScreenRect().width, 100, 1e-3f);
}

TEST_F(RectLayout, MovingTheTransformMovesTheAnchoredPositionAndSurvivesLayout) {
    auto* box = Element(canvas, "Box", {300, 400}, {100, 100})->GetComponent<RectTransform>();
    Vec3 p = box->transform()->position();
    box->transform()->SetPosition({p.x + 30, p.y - 10, p.z});  // what a position tween does
    EXPECT_EQ(box->anchoredPosition(), (Vec2{330, 390}));
    // Layout places the box from its anchored position, so a move that had not been carried over
    // to it would be undone here.
    h.scene().System<UiSystem>().Layout();
    EXPECT_EQ(box->ScreenCenter(), (Vec2{330, 390}));
}

TEST_F(RectLayout, ScaleAndRotationOfTheTransformApplyToTheRectangle) {
    auto* box = Element(canvas, "Box", {500, 500}, {200, 100})->GetComponent<RectTransform>();
    // Scale and rotation act about the pivot, here the centre (500, 500): doubling gives 400 x 200
    // from (300, 400), and the quarter turn then swaps the sides.
    box->SetLocalScale({2, 2, 1});
    ExpectRect(box->ScreenRect(), {300, 400, 400, 200});
    box->transform()->SetLocalRotation(90);
    ExpectRect(box->ScreenRect(), {400, 300, 200, 400});
    // Both points are 190 from the centre: within the turned half height of 200, but outside the
    // half width of 100.
    EXPECT_TRUE(box->ContainsScreenPoint({500, 690}));
    EXPECT_FALSE(box->ContainsScreenPoint({690, 500}));
}

}  // namespace
