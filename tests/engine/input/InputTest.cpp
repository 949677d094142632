/*
 * Checks how queued pointer and key events turn into the per-frame state that components read.
 * Events wait in the input system until the harness steps, and each step gives the components one
 * frame to look at. A press and a release are spread over separate frames even when queued
 * together, so a component that polls once a frame misses neither.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Samples the pointer every frame.
class PointerProbe : public Component {
  public:
    struct Sample {
        bool down, held, up;
        Vec2 at;
    };
    std::vector<Sample> samples;
    void Update() override {
        samples.push_back(
            {Input::PointerDown(), Input::PointerHeld(), Input::PointerUp(), Input::PointerPosition()});
    }
};

TEST(Input, PointerEdgesShowOnlyOnTheirFrame) {
    Harness h;
    auto* probe = h.Create("p")->AddComponent<PointerProbe>();
    h.Step();
    // The tap takes two frames, one for the press and one for the release, which with the steps
    // around it makes four samples. Held is true on the press frame and already false on the
    // release frame.
    h.Tap({100, 200});
    h.Step();
    ASSERT_EQ(probe->samples.size(), 4u);
    EXPECT_FALSE(probe->samples[0].down);
    EXPECT_TRUE(probe->samples[1].down && probe->samples[1].held && !probe->samples[1].up);
    EXPECT_TRUE(!probe->samples[2].down && !probe->samples[2].held && probe->samples[2].up);
    EXPECT_TRUE(!probe->samples[3].down && !probe->samples[3].up);
    EXPECT_EQ(probe->samples[2].at, (Vec2{100, 200}));
}

TEST(Input, PressAndReleaseQueuedInOneFrameAreSeenOnTwoFrames) {
    Harness h;
    auto* probe = h.Create("p")->AddComponent<PointerProbe>();
    h.PointerDown({1, 1});
    h.PointerUp();
    h.Step(2);
    EXPECT_TRUE(probe->samples[0].down);
    EXPECT_TRUE(probe->samples[1].up);
}

TEST(Input, EachEdgeIsSeenWhereItHappenedWhateverMovesShareItsFrame) {
    Harness h;
    auto* probe = h.Create("p")->AddComponent<PointerProbe>();
    auto& input = h.scene().System<InputSystem>();
    h.PointerDown({10, 10});
    h.PointerMove({50, 60});
    h.PointerMove({90, 120});
    input.QueuePointerUp({90, 120});
    h.PointerMove({400, 400});
    h.PointerDown({700, 700});
    h.PointerMove({800, 800});
    // Four frames share out the queue. The press at (10, 10) stands alone, because the moves after
    // it would shift its position. Both drag moves then go with the release, the hover to (400,
    // 400) goes with the second press, and the last move gets its own frame.
    h.Step(4);
    ASSERT_EQ(probe->samples.size(), 4u);
    EXPECT_TRUE(probe->samples[0].down);
    EXPECT_EQ(probe->samples[0].at, (Vec2{10, 10})) << "the press frame sees the press position";
    EXPECT_TRUE(probe->samples[1].up);
    EXPECT_EQ(probe->samples[1].at, (Vec2{90, 120})) << "the release frame sees the release position";
    EXPECT_TRUE(probe->samples[2].down);
    EXPECT_EQ(probe->samples[2].at, (Vec2{700, 700})) << "hovering moves before a press go with it";
    EXPECT_TRUE(probe->samples[3].held && !probe->samples[3].down);
    EXPECT_EQ(probe->samples[3].at, (Vec2{800, 800}));
}

TEST(Input, AxesFromArrowsAndLetters) {
    Harness h;
    auto& input = h.scene().System<InputSystem>();
    input.QueueKey(Key::A, true);
    input.QueueKey(Key::Up, true);
    h.Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
    // A was never released, so left and right are both held and add up to -1 + 1 = 0.
    input.QueueKey(Key::Right, true);
    h.Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0) << "opposite keys cancel";
    // An unknown axis name reads as 0.
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0);
}

}  // namespace
