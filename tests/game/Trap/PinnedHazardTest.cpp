// Bodies pinned to the world on a hinge (the spinning saws and gears) stay on their pins, however hard
// the ragdoll or the finger throws itself at them and however slow the frames: 100 ms frames run five
// physics steps each, as a slow device catches up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/Level/PuzzleLevelFixture.h"

namespace game::test {
namespace {

constexpr float kSlowFrame = 0.1f;
constexpr float kOffPin = 0.05f;

// The hinges of the loaded level that hold their body to a point of the world.
std::vector<engine::HingeJoint2D*> WorldPins(engine::Scene& scene) {
    std::vector<engine::HingeJoint2D*> pins;
    for (engine::HingeJoint2D* hinge : scene.FindObjectsOfType<engine::HingeJoint2D>())
        if (!hinge->connectedBody()) pins.push_back(hinge);
    return pins;
}

float OffPin(const engine::HingeJoint2D& pin) {
    return (engine::Vec2(pin.transform()->TransformPoint(pin.anchor())) - pin.connectedAnchor()).Length();
}

// A pinned body resting inside the level's static colliders is pushed off its pin by them at once.
class PinnedBodies : public PuzzleLevelTest, public testing::WithParamInterface<int> {
  protected:
    PinnedBodies() : PuzzleLevelTest(kSlowFrame) {}
};

TEST_P(PinnedBodies, OfEveryShippedLevelRestOnTheirPins) {
    ASSERT_NE(Load(GetParam()), nullptr);
    const std::vector<engine::HingeJoint2D*> pins = WorldPins(h.scene());
    for (int frame = 0; frame < 20; ++frame) {
        h.Step();
        for (engine::HingeJoint2D* pin : pins)
            ASSERT_LT(OffPin(*pin), kOffPin) << pin->gameObject()->name() << " at frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PinnedBodies, testing::Range(1, 171),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// Counts the ragdoll's blows on the body it sits on, so a fling that never reached the saw fails.
struct Blows : engine::Component {
    int count = 0;
    void OnCollisionEnter(const engine::Collision2D& collision) override {
        if (collision.collider->CompareTag("Player")) ++count;
    }
};

struct Leg {
    engine::Vec2 to;  // from the saw's pin
    float seconds;
};

struct FlingRow {
    const char* name;
    int level;
    const char* pinned;    // the pinned body watched
    const char* grab;      // what the finger presses on; empty: the pinned body itself
    std::vector<Leg> way;  // the finger's way after the press
};

class PinnedHazard : public PuzzleLevelTest, public testing::WithParamInterface<FlingRow> {
  protected:
    PinnedHazard() : PuzzleLevelTest(kSlowFrame) {}
};

TEST_P(PinnedHazard, StaysOnItsPinThroughTheHardestFlingsAtSlowFrames) {
    const FlingRow row = GetParam();
    ASSERT_NE(Load(row.level), nullptr);
    engine::HingeJoint2D* pin = nullptr;
    for (engine::HingeJoint2D* hinge : WorldPins(h.scene()))
        if (hinge->gameObject()->name() == row.pinned) pin = hinge;
    ASSERT_NE(pin, nullptr);
    auto* blows = pin->gameObject()->AddComponent<Blows>();
    h.Advance(1);

    const std::string grab = row.grab;
    float worst = 0;
    auto step = [&] {
        h.Step();
        worst = std::max(worst, OffPin(*pin));
    };
    engine::Vec2 at = grab.empty() ? engine::Vec2(pin->transform()->position()) : WorldOf(grab);
    h.PointerDown(ToScreen(at));
    step();
    for (const Leg& leg : row.way) {
        const engine::Vec2 to = pin->connectedAnchor() + leg.to;
        const int frames = std::max(1, static_cast<int>(leg.seconds / kSlowFrame + 0.5f));
        for (int i = 1; i <= frames; ++i) {
            h.PointerMove(ToScreen(engine::Vec2::Lerp(at, to, static_cast<float>(i) / frames)));
            step();
        }
        at = to;
    }
    for (int i = 0; i < 10; ++i) step();
    h.PointerUp();
    for (int i = 0; i < 30; ++i) step();
    EXPECT_LT(worst, kOffPin);
    if (!grab.empty()) {
        EXPECT_GT(blows->count, 0) << "the fling reached the pinned body";
    }
}

// The planner's hardest moves: a slam onto or through the blade in one frame, a throw past it, the head
// first, and the blade itself yanked across the screen.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Flings, PinnedHazard, testing::Values(
    FlingRow{"Level3TorsoDroppedOn",       3,  "Saw", "Ragdoll/Torso", {{{-1.5f, 1.5f}, 0.5f}, {{0.f, 0.9f}, 0.5f}}},
    FlingRow{"Level3HeadSlammedDown",      3,  "Saw", "Ragdoll/Head",  {{{-1.5f, 1.8f}, 0.5f}, {{0.f, -0.5f}, 0.1f}}},
    FlingRow{"Level3SawYanked",            3,  "Saw", "",              {{{-3.f, 3.f}, 0.1f}}},
    FlingRow{"Level10TorsoSlammedThrough", 10, "Saw", "Ragdoll/Torso", {{{0.2f, 0.3f}, 0.1f}}},
    FlingRow{"Level10TorsoThrownPast",     10, "Saw", "Ragdoll/Torso", {{{0.5f, 1.6f}, 0.2f}}},
    FlingRow{"Level8TorsoIntoTheGears",    8,  "GearL", "Ragdoll/Torso", {{{0.48f, 2.6f}, 0.5f}, {{0.3f, 0.3f}, 0.1f}}},
    FlingRow{"Level8GearYanked",           8,  "GearR", "",              {{{-2.5f, 4.f}, 0.1f}}},
    FlingRow{"Level10SawYanked",           10, "Saw", "",              {{{2.5f, -4.f}, 0.1f}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace game::test
