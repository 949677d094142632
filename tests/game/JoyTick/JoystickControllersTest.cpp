// The two-stick controllers: the stick's direction and knob, the character moved by the left stick or
// the keyboard and turned toward the right stick.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/UiFixture.h"
#include "game/JoyTick/CharacterMovement.h"
#include "game/JoyTick/MobileInputController.h"

namespace game::test {
namespace {

using engine::Vec2;

// A 300 x 300 base centred at (300, 400) with a 100 x 100 knob: full travel is 100 each way.
class JoystickControllersTest : public engine::testing::UiTest {
  protected:
    // The sticks are wired to the movement and PC is switched off before the first step, so no
    // frame runs with the fields half set.
    JoystickControllersTest() {
        canvas = MakeCanvas();
        left = MakeStick("Left", {300, 400});
        right = MakeStick("Right", {800, 400});
        character = h.Create("Character");
        controller = character->AddComponent<engine::CharacterController>();
        movement = character->AddComponent<CharacterMovement>();
        movement->m_inpul_left = left->gameObject();
        movement->m_inpul_Right = right->gameObject();
        movement->PC = false;
        h.Step();
    }
    MobileInputController* MakeStick(const std::string& name, Vec2 centre) {
        engine::SceneObject* base = Panel(canvas, name, centre, {300, 300});
        auto* knob = Panel(base, "Knob", {}, {100, 100})->GetComponent<engine::RectTransform>();
        // With both anchors at the middle of the base, a zero anchored position rests the knob on
        // the base's centre.
        knob->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        knob->SetAnchoredPosition({});
        auto* stick = base->AddComponent<MobileInputController>();
        stick->Background = base->GetComponent<engine::RectTransform>();
        stick->Knob = knob;
        return stick;
    }
    // Presses at the centre and drags by the offset, with a frame after each so the press is
    // handled before the move. The pointer stays down afterwards; a test that needs a release must
    // call PointerUp itself.
    void Hold(Vec2 centre, Vec2 offset) {
        h.PointerDown(centre);
        h.Step();
        h.PointerMove(centre + offset);
        h.Step();
    }

    engine::SceneObject* canvas;
    MobileInputController* left;
    MobileInputController* right;
    engine::SceneObject* character;
    engine::CharacterController* controller;
    CharacterMovement* movement;
};

TEST_F(JoystickControllersTest, PastTheEdgeTheDirectionIsAUnitVectorAndTheKnobStaysOnTheEdge) {
    // The drag is 500 long, so its unit vector is (0.8, 0.6), and the knob stops 100 from the
    // centre at (80, 60).
    Hold({300, 400}, {400, 300});
    EXPECT_NEAR(left->Horizontal, 0.8f, 1e-4f);
    EXPECT_NEAR(left->Vertical, 0.6f, 1e-4f);
    Vec2 knob = left->Knob->ScreenCenter() - Vec2{300, 400};
    EXPECT_NEAR(knob.x, 80, 0.05f);
    EXPECT_NEAR(knob.y, 60, 0.05f);
    Hold({300, 400}, {50, 0});
    // 50 of the 100 units of travel gives 0.5.
    h.PointerMove({350, 400});
    h.Step();
    EXPECT_NEAR(left->Horizontal, 0.5f, 1e-4f) << "inside the base the direction is proportional";
}

// One step after the release both the direction and the knob must be exactly back at rest, not
// easing towards it.
TEST_F(JoystickControllersTest, ReleasingReportsZeroOnTheNextFrame) {
    Hold({300, 400}, {60, -30});
    h.PointerUp();
    h.Step();
    EXPECT_EQ(left->Coordinate(), (Vec2{}));
    EXPECT_EQ(left->Knob->ScreenCenter(), (Vec2{300, 400}));
}

TEST_F(JoystickControllersTest, TheLeftStickMovesTheCharacterOnTheGroundPlane) {
    // 200 is past the edge, so the direction is cut to length 1 and the character moves at full
    // speed.
    Hold({300, 400}, {200, 0});
    // Read after Hold, whose own frames may already have moved the character, so that only the
    // next second is measured.
    const float x = controller->groundPosition().x;
    h.Advance(1);
    EXPECT_NEAR(controller->groundPosition().x - x, 5, 0.2f) << "5 units a second at full deflection";
    EXPECT_NEAR(controller->groundPosition().z, 0, 1e-4f);
}

// The stick is held at full deflection with no key down, so any movement in the first half second
// could only come from it.
TEST_F(JoystickControllersTest, WithPcTheLeftStickIsIgnored) {
    movement->PC = true;
    Hold({300, 400}, {200, 0});
    h.Advance(0.5f);
    EXPECT_EQ(controller->groundPosition(), (engine::Vec3{}));
    // The key is pressed and not released, so it counts as held for the whole half second; going
    // past 2 units means more than 4 a second.
    h.scene().System<engine::InputSystem>().QueueKey(engine::Key::Up, true);
    h.Advance(0.5f);
    EXPECT_GT(controller->groundPosition().z, 2);
}

struct TurnCase {
    const char* name;
    Vec2 offset;
    bool turns;
    // Degrees from straight up, positive towards the right: (100, 100) is 45 and (-100, -100) is
    // -135. Not compared when turns is false.
    float heading;
};

class JoystickTurns : public JoystickControllersTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(JoystickTurns, FaceTheRightStickOnlyOffTheAxes) {
    Hold({800, 400}, GetParam().offset);
    // Two seconds leave time for the turn to finish, since the heading is compared within half a
    // degree.
    h.Advance(2);
    if (GetParam().turns)
        EXPECT_NEAR(controller->yaw(), GetParam().heading, 0.5f);
    else
        EXPECT_EQ(controller->yaw(), 0);
}

// Offsets lying on one axis must leave the yaw at exactly 0, even straight down, where a turn
// would be half a circle.
INSTANTIATE_TEST_SUITE_P(Directions, JoystickTurns,
                         testing::Values(TurnCase{"AlongX", {100, 0}, false, 0},
                                         TurnCase{"AlongY", {0, -100}, false, 0},
                                         TurnCase{"UpRight", {100, 100}, true, 45},
                                         TurnCase{"DownLeft", {-100, -100}, true, -135}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the sandbox scene from its own file instead of the hand-built sticks, first with the left
// stick and then, after the button switches PC on, with the keyboard.
TEST(JoystickDemo, TheSandboxFigureFollowsTheSticksAndTheKeyboard) {
    engine::Screen::SetSize(1080, 1920);
    engine::Harness h;
    ASSERT_TRUE(engine::SceneLoader::LoadScene(h.scene(), "Scenes/JoystickDemo"));
    h.Step();
    engine::SceneObject* figure = h.scene().Find("Figure");
    ASSERT_NE(figure, nullptr);
    auto* controller = figure->GetComponent<engine::CharacterController>();
    h.PointerDown({260, 420});
    h.Step();
    // Straight up by 280 with no sideways part, so the push shows in z.
    h.PointerMove({260, 700});
    h.Advance(0.5f);
    h.PointerUp();
    h.Step();
    EXPECT_GT(controller->groundPosition().z, 1) << "the left stick pushed it up the screen";
    ASSERT_TRUE(h.PressButton("Canvas/BtnKeyboard"));
    EXPECT_TRUE(figure->GetComponent<CharacterMovement>()->PC);
    // Taken after the stick phase, so only the keyboard's movement is measured.
    const float x = controller->groundPosition().x;
    h.scene().System<engine::InputSystem>().QueueKey(engine::Key::Right, true);
    h.Advance(0.5f);
    EXPECT_GT(controller->groundPosition().x, x + 1);
    // An error logged at any point in the run fails the test, even if the figure moved as
    // expected.
    for (const engine::LogLine& line : h.log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace game::test
