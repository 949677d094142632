// The player's hand: grabbing bodies of a shipped level on the spring, the line, the balance switch and
// the touches that must not grab.
#include "game/Player/drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/Level/PuzzleLevelFixture.h"
#include "game/Player/balance.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game::test {
namespace {

// Starts each test on level 1 with its first frame already run, and keeps pointers to the parts
// the tests look at. Press and Release each run one frame, so their effect can be checked straight
// after the call.
class DragTest : public PuzzleLevelTest {
  protected:
    DragTest() {
        level = Load(1);
        dragger = InLevel("Drag")->GetComponent<drag>();
        ragdollBalance = InLevel("Ragdoll")->GetComponent<balance>();
        torso = InLevel("Ragdoll/Torso");
    }

    // A loose 1 kg box of the level, high above the ragdoll.
    engine::RigidBody2D* Box(const std::string& tag = "Untagged",
                             engine::BodyType type = engine::BodyType::Dynamic) {
        engine::SceneObject* o = h.Create("Box", level->transform());
        o->SetTag(tag);
        o->transform()->SetPosition({1.5f, 1.5f, 0});
        auto* body = o->AddComponent<engine::RigidBody2D>();
        body->SetBodyType(type);
        // Centred on (1.5, 1.5), the box reaches from 1.25 to 1.75 on both axes, so presses at
        // (1.5, 1.5) and (1.6, 1.6) both land on it.
        o->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return body;
    }
    void Press(engine::Vec2 world) {
        h.PointerDown(ToScreen(world));
        h.Step();
    }
    void Release() {
        h.PointerUp();
        h.Step();
    }
    engine::SpringJoint2D* Spring() const { return dragger->m_SpringJoint.get(); }
    // Null both when there is no joint and when the joint holds nothing, so tests can ask at any
    // time.
    engine::RigidBody2D* Held() const { return Spring() ? Spring()->connectedBody() : nullptr; }

    LevelContent* level = nullptr;
    drag* dragger = nullptr;
    balance* ragdollBalance = nullptr;
    engine::SceneObject* torso = nullptr;
};

TEST_F(DragTest, AnOrdinaryGrabHangsTheBodyOnTheDefaultSpring) {
    engine::RigidBody2D* box = Box();
    // Off the box's centre on purpose: the anchor must be the touched point, about (0.1, 0.1) in
    // the box's own space, and not its middle.
    const engine::Vec2 touched{1.6f, 1.6f};
    Press(touched);
    // Stops the test here if nothing was grabbed, before the spring is dereferenced.
    ASSERT_EQ(Held(), box);
    EXPECT_FLOAT_EQ(Spring()->distance(), 0.94f);
    EXPECT_FLOAT_EQ(Spring()->frequency(), 3.0f);
    EXPECT_FLOAT_EQ(Spring()->dampingRatio(), 0.77f);
    EXPECT_TRUE(Spring()->enableCollision());
    const engine::Vec2 local = box->transform()->InverseTransformPoint(touched);
    EXPECT_NEAR(Spring()->connectedAnchor().x, local.x, 1e-4);
    EXPECT_NEAR(Spring()->connectedAnchor().y, local.y, 1e-4);
}

struct SpringRow {
    const char* name;
    const char* tag;
    float elasticity;
    float frequency;
    float dampingRatio;
};

class SpringOfAGrab : public DragTest, public testing::WithParamInterface<SpringRow> {};

// For ordinary bodies the expected frequency is 1.75 + 1.25 * elasticity, so 0, 1 and 2 give 1.75,
// 3 and 4.25. Trap and Heo bodies get 0.6 without damping whatever the setting, while Die counts
// as ordinary. Beyond comparing the numbers, the test watches the box move, to see that the spring
// really behaves that way.
TEST_P(SpringOfAGrab, FollowsTheTagAndTheElasticitySetting) {
    const SpringRow& row = GetParam();
    // Set before the press, since the spring is configured for the grab.
    SectionSettings::SetElasticitySlider(row.elasticity);
    engine::RigidBody2D* box = Box(row.tag);
    Press({1.5f, 1.5f});
    ASSERT_EQ(Held(), box);
    EXPECT_FLOAT_EQ(Spring()->frequency(), row.frequency);
    EXPECT_FLOAT_EQ(Spring()->dampingRatio(), row.dampingRatio);
    EXPECT_FLOAT_EQ(Spring()->distance(), 0.94f);

    const float omega = 2 * std::numbers::pi_v<float> * row.frequency;
    if (row.dampingRatio > 0) {
        // Held still, it settles below the finger, the spring stretched a little by its weight.
        h.Advance(3);
        const engine::Vec2 held = box->transform()->TransformPoint(Spring()->connectedAnchor());
        const engine::Vec2 finger(Spring()->transform()->position());
        const float length = engine::Vec2::Distance(held, finger);
        EXPECT_GT(length, 0.94f);
        // A spring of angular frequency omega gives way by g / omega² under a hanging weight,
        // whatever the mass. At 3 Hz omega is about 18.85, which allows roughly 0.028 units beyond
        // the rest length.
        EXPECT_LT(length, 0.94f + 9.81f / (omega * omega));
        EXPECT_LT(held.y, finger.y);
        return;
    }
    // Undamped, it bobs at the spring's own frequency: count the turns of its vertical motion.
    int turns = 0;
    float lastTurn = 0, firstTurn = 0;
    float previous = box->velocity().y;
    // 600 frames are 10 s, or about six swings at 0.6 Hz, well above the four turns required
    // below.
    for (int frame = 1; frame <= 600; ++frame) {
        h.Step();
        const float v = box->velocity().y;
        // A change of sign in the vertical speed marks the top or the bottom of a swing, so there
        // are two turns per period.
        if ((v > 0) != (previous > 0)) {
            lastTurn = static_cast<float>(frame) * h.frameTime();
            if (turns++ == 0) firstTurn = lastTurn;
        }
        previous = v;
    }
    ASSERT_GE(turns, 4);
    // Between the first and the last turn lie turns - 1 half periods. With 12 turns at 0.6 Hz that
    // is 11 halves in about 9.17 s, giving a period of 1.67 s.
    const float period = 2 * (lastTurn - firstTurn) / static_cast<float>(turns - 1);
    EXPECT_NEAR(period, 1 / row.frequency, 0.05f);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Grabs, SpringOfAGrab, testing::Values(
    SpringRow{"Default",            "Untagged", 1, 3.0f,  0.77f},
    SpringRow{"ElasticityZero",     "Untagged", 0, 1.75f, 0.77f},
    SpringRow{"ElasticityTwo",      "Untagged", 2, 4.25f, 0.77f},
    SpringRow{"PlayerPart",         "Player",   1, 3.0f,  0.77f},
    SpringRow{"Trap",               "Trap",     1, 0.6f,  0},
    SpringRow{"TrapElasticityZero", "Trap",     0, 0.6f,  0},
    SpringRow{"HeoElasticityTwo",   "Heo",      2, 0.6f,  0},
    SpringRow{"Die",                "Die",      1, 3.0f,  0.77f},
    // Stored settings out of the slider's range are clamped into it; one that is not a number is the default.
    SpringRow{"ElasticityInfinite", "Untagged", std::numeric_limits<float>::infinity(), 4.25f, 0.77f},
    SpringRow{"ElasticityHuge",     "Untagged", 1e20f, 4.25f, 0.77f},
    SpringRow{"ElasticityNegative", "Untagged", -3, 1.75f, 0.77f},
    SpringRow{"ElasticityNaN",      "Untagged", std::numeric_limits<float>::quiet_NaN(), 3.0f, 0.77f}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(DragTest, TheFingerMovesTheAnchorAndTheLineRunsToTheHeldPoint) {
    Press(WorldOf("Ragdoll/Torso"));
    ASSERT_EQ(Held(), torso->GetComponent<engine::RigidBody2D>());
    engine::LineRenderer* line = dragger->m_SpringRenderer.get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled());

    const engine::Vec2 finger{1.0f, 1.0f};
    h.PointerMove(ToScreen(finger));
    h.Advance(0.5f);
    EXPECT_NEAR(Spring()->transform()->position().x, finger.x, 1e-3);
    EXPECT_NEAR(Spring()->transform()->position().y, finger.y, 1e-3);
    // The connected anchor is in the torso's own space, so it is carried into the world with the
    // torso's present position and rotation.
    const engine::Vec2 held = torso->transform()->TransformPoint(Spring()->connectedAnchor());
    EXPECT_NEAR(line->GetPosition(0).x, finger.x, 1e-3);
    EXPECT_NEAR(line->GetPosition(0).y, finger.y, 1e-3);
    // The held end has a wider tolerance than the finger's end, because the finger rests while the
    // torso may still be swinging.
    EXPECT_NEAR(line->GetPosition(1).x, held.x, 0.05f);
    EXPECT_NEAR(line->GetPosition(1).y, held.y, 0.05f);
    EXPECT_EQ(line->GetPosition(0).z, 0);
    EXPECT_EQ(line->GetPosition(1).z, 0);

    Release();
    EXPECT_EQ(Held(), nullptr);
    EXPECT_FALSE(line->enabled());
}

// The press and the move to the sky reach the input system before the same frame. A grab that
// looked under the finger's latest position would find only sky, so the body must be searched for
// where the press happened.
TEST_F(DragTest, AFlickWhoseMovesShareThePressFrameGrabsTheBodyUnderThePress) {
    const engine::Vec2 press = ToScreen(WorldOf("Ragdoll/Torso"));
    const engine::Vec2 sky = ToScreen({2.5f, 4.5f});
    std::string error;
    auto script =
        engine::Script::Parse("at 0 down " + std::to_string(press.x) + " " + std::to_string(press.y) +
                                  "\nat 0 move " + std::to_string(sky.x) + " " + std::to_string(sky.y) + "\n",
                              error);
    ASSERT_TRUE(script) << error;
    engine::ScriptPlayer player(*script, {});
    // Advancing by 0 s delivers both events, as both are due at time 0; the frame runs only
    // afterwards.
    player.Advance(0, h.scene().System<engine::InputSystem>());
    h.Step();
    EXPECT_EQ(Held(), torso->GetComponent<engine::RigidBody2D>());
}

TEST_F(DragTest, HoldingThePlayerBodySwitchesTheBalanceOffUntilASecondAndAHalfAfterRelease) {
    Press(WorldOf("Ragdoll/Torso"));
    EXPECT_FALSE(ragdollBalance->enabled());
    h.Advance(1);
    EXPECT_FALSE(ragdollBalance->enabled());
    Release();
    // With the frame run by Release, about 1.42 s have passed here, just short of the 1.5 s delay;
    // the next advance takes it to about 1.57 s.
    h.Advance(1.4f);
    EXPECT_FALSE(ragdollBalance->enabled());
    h.Advance(0.15f);
    EXPECT_TRUE(ragdollBalance->enabled());
}

TEST_F(DragTest, TheBalanceStaysOffWhileHeldAgainSoonAfterARelease) {
    Press(WorldOf("Ragdoll/Torso"));
    Release();
    h.Advance(1);
    Press(WorldOf("Ragdoll/Torso"));
    h.Advance(1);
    EXPECT_FALSE(ragdollBalance->enabled());
}

TEST_F(DragTest, AReleaseAfterTheWinLeavesTheBalanceOff) {
    Press(WorldOf("Ragdoll/Torso"));
    Release();
    level->Win();
    // Longer than the 1.5 s after which a release would otherwise restore the balance.
    h.Advance(2);
    EXPECT_FALSE(ragdollBalance->enabled());
}

TEST_F(DragTest, GrabbingAnotherBodyTurnsTheBalanceOn) {
    // Switched off by hand, so that only the grab of the box can have turned it on again.
    ragdollBalance->SetEnabled(false);
    Box();
    Press({1.5f, 1.5f});
    EXPECT_TRUE(ragdollBalance->enabled());
}

TEST_F(DragTest, AKinematicBodyBecomesDynamicWhenGrabbedAndStaysSo) {
    engine::RigidBody2D* pinned = Box("Untagged", engine::BodyType::Kinematic);
    Press({1.5f, 1.5f});
    EXPECT_EQ(pinned->bodyType(), engine::BodyType::Dynamic);
    Release();
    h.Advance(1);
    EXPECT_EQ(pinned->bodyType(), engine::BodyType::Dynamic);
    // It started at a height of 1.5, where a body still kinematic would have stayed.
    EXPECT_LT(pinned->transform()->position().y, 1.0f) << "it falls";
}

TEST_F(DragTest, StartingAGrabPlaysTheDragSoundAndHidesTheHint) {
    // The hint has to be visible first, or its absence after the press would prove nothing.
    ASSERT_TRUE(level->ObHint->activeSelf());
    Press(WorldOf("Ragdoll/Torso"));
    EXPECT_FALSE(level->ObHint->activeSelf());
    EXPECT_EQ(audio.PlayCount("Sounds/drag"), 1);
}

TEST_F(DragTest, TouchesOnEmptySpaceOrAStaticColliderHoldNothing) {
    Press({0, 3});
    Release();
    Press(WorldOf("Floor"));
    EXPECT_EQ(Held(), nullptr);
    // The held body is checked only after the second touch, while the sound count covers both.
    EXPECT_EQ(audio.PlayCount("Sounds/drag"), 0);
}

struct RefusedRow {
    const char* name;
    bool playing;
    bool blockPlay;
};

class RefusedGrab : public DragTest, public testing::WithParamInterface<RefusedRow> {};

// A grab needs the Play state and blockPlay set to true; each row takes away one of the two. Note
// the sense of the flag: false is the value that refuses.
TEST_P(RefusedGrab, ChangesNothing) {
    UIController::instance->currentState =
        GetParam().playing ? UIController::State::Play : UIController::State::None;
    level->blockPlay = GetParam().blockPlay;
    const engine::Vec2 before(torso->transform()->position());
    // A kinematic box reveals a refusal that comes too late, since a grab turns such a body
    // dynamic.
    engine::RigidBody2D* pinned = Box("Untagged", engine::BodyType::Kinematic);
    Press({1.5f, 1.5f});
    EXPECT_EQ(pinned->bodyType(), engine::BodyType::Kinematic);
    Release();
    Press(WorldOf("Ragdoll/Torso"));
    EXPECT_EQ(Held(), nullptr);
    EXPECT_TRUE(ragdollBalance->enabled());
    EXPECT_EQ(audio.PlayCount("Sounds/drag"), 0);
    h.PointerMove(ToScreen({1.5f, 2}));
    h.Advance(0.5f);
    // The allowance of 0.3 leaves room for the standing ragdoll to sway.
    EXPECT_NEAR(torso->transform()->position().x, before.x, 0.3f) << "the ragdoll does not follow the finger";
}

INSTANTIATE_TEST_SUITE_P(States, RefusedGrab,
                         testing::Values(RefusedRow{"NotPlaying", false, true},
                                         RefusedRow{"DraggingBlocked", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragTest, ATouchOnAButtonNeverGrabsNorCountsAsTheFirstTouch) {
    engine::SceneObject* canvas = h.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* button = h.Create("Button", canvas->transform());
    const engine::Vec2 at = ToScreen(WorldOf("Ragdoll/Torso"));
    // The button is centred on the torso's screen point, so the same press is over both the button
    // and the body.
    button->AddComponent<engine::RectTransform>()->SetPlacement({0, 0}, {0, 0}, at, {200, 200});
    button->AddComponent<engine::UiImage>();
    button->AddComponent<engine::Button>();
    // One frame with the canvas in place before the press.
    h.Step();

    Press(WorldOf("Ragdoll/Torso"));
    EXPECT_EQ(Held(), nullptr);
    EXPECT_TRUE(ragdollBalance->enabled());
    EXPECT_FALSE(dragger->isInteracted);
    // The banner swap belongs to the first touch, so without its message the touch was not counted
    // as one.
    EXPECT_FALSE(h.log().Contains("Hide Admob Banner Ad"));
}

// The first touch lands on empty space and still counts, although it grabs nothing. The second is
// a real grab and must not swap the banners again.
TEST_F(DragTest, TheFirstTouchOfALevelSwapsTheBannersOnce) {
    // Emptied so that the first two lines can be checked by index below, which also fixes their
    // order: hide, then show.
    h.log().Clear();
    Press({0, 3});
    Release();
    Press(WorldOf("Ragdoll/Torso"));
    Release();
    EXPECT_TRUE(dragger->isInteracted);
    EXPECT_EQ(h.log().Count("Hide Admob Banner Ad"), 1);
    EXPECT_EQ(h.log().Count("Show Max Banner Ad"), 1);
    const auto& lines = h.log().Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Hide Admob Banner Ad");
    EXPECT_EQ(lines[1].text, "Show Max Banner Ad");
}

}  // namespace
}  // namespace game::test
