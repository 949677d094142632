/*
 * Drives an on-screen stick with a held pointer and checks the direction it reports and where its
 * knob goes. The fixture places the stick and knob, and a helper presses at the centre and then
 * moves away. Offsets are divided by the 150 of travel and limited to length 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// A 300 x 300 stick centred at (300, 400) with a 100 x 100 knob: full travel is 150 each way.
class JoystickTest : public UiTest {
  protected:
    JoystickTest() {
        SceneObject* o = Panel(canvas, "Stick", {300, 400}, {300, 300});
        stick = o->AddComponent<Joystick>();
        knob = Panel(o, "Knob", {}, {100, 100})->GetComponent<RectTransform>();
        // Anchored to the stick's middle, so a zero anchored position means centred.
        knob->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        knob->SetAnchoredPosition({});
        stick->SetKnob(knob);
    }
    // Press and move are given a frame each, so the stick sees a press at its centre before the
    // pointer travels. The pointer is left down for the caller.
    void HoldAt(Vec2 offset) {
        h.PointerDown({300, 400});
        h.Step();
        h.PointerMove(Vec2{300, 400} + offset);
        h.Step();
    }
    Joystick* stick;
    RectTransform* knob;
};

// A pointer offset from the centre in pixels, and the direction it should give.
struct StickCase {
    Vec2 offset;
    Vec2 direction;
};

class JoystickDirections : public JoystickTest, public ::testing::WithParamInterface<StickCase> {};

// (75, 0) gives 75 / 150 = 0.5. (-300, 400) has length 500, beyond the edge, so it becomes (-0.6,
// 0.8) and the knob stops at (-90, 120).
TEST_P(JoystickDirections, ReportsTheDirectionWithinTheUnitCircle) {
    HoldAt(GetParam().offset);
    Vec2 d = stick->Direction();
    EXPECT_NEAR(d.x, GetParam().direction.x, 1e-4f);
    EXPECT_NEAR(d.y, GetParam().direction.y, 1e-4f);
    // The small margin allows for rounding when a long offset is scaled to length 1.
    EXPECT_LE(d.Length(), 1 + 1e-5f);
    Vec2 knobAt = knob->ScreenCenter() - Vec2{300, 400};
    EXPECT_NEAR(knobAt.x, d.x * 150, 1e-2f);
    EXPECT_NEAR(knobAt.y, d.y * 150, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, JoystickDirections,
                         ::testing::Values(StickCase{{75, 0}, {0.5f, 0}}, StickCase{{0, -150}, {0, -1}},
                                           // Beyond the edge: a unit vector, the knob held on the edge.
                                           StickCase{{600, 0}, {1, 0}},
                                           StickCase{{400, 400}, {std::sqrt(0.5f), std::sqrt(0.5f)}},
                                           StickCase{{-300, 400}, {-0.6f, 0.8f}}));

TEST_F(JoystickTest, ReleasingCentresIt) {
    HoldAt({100, 50});
    // Ends the hold that HoldAt left open; direction and knob must both return to zero offset.
    h.PointerUp();
    h.Step();
    EXPECT_EQ(stick->Direction(), (Vec2{}));
    EXPECT_EQ(knob->ScreenCenter(), (Vec2{300, 400}));
}

TEST_F(JoystickTest, SnappingGivesTheEightCompassDirections) {
    stick->SetSnapX(true);
    stick->SetSnapY(true);
    HoldAt({100, 10});  // about 6 degrees above the x axis
    EXPECT_EQ(stick->Horizontal(), 1);
    EXPECT_EQ(stick->Vertical(), 0);
    // Still the same hold, moved to the offset (-100, 70). Both axes now snap to full strength.
    h.PointerMove({300 - 100, 400 + 70});  // about 35 degrees from the x axis
    h.Step();
    EXPECT_EQ(stick->Horizontal(), -1);
    EXPECT_EQ(stick->Vertical(), 1);
    // Snapping applies to Horizontal and Vertical; Direction keeps the real slope, here 70 / 150,
    // about 0.47.
    EXPECT_LT(stick->Direction().y, 1);
}

}  // namespace
