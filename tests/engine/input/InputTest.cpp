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
        samples.push_back({Input::PointerDown(), Input::PointerHeld(), Input::PointerUp(), Input::PointerPosition()});
    }
};

TEST(Input, PointerEdgesShowOnlyOnTheirFrame) {
    Harness h;
    auto* probe = h.Create("p")->AddComponent<PointerProbe>();
    h.Step();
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

TEST(Input, AxesFromArrowsAndLetters) {
    Harness h;
    auto& input = h.scene().System<InputSystem>();
    input.QueueKey(Key::A, true);
    input.QueueKey(Key::Up, true);
    h.Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
    input.QueueKey(Key::Right, true);
    h.Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0) << "opposite keys cancel";
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0);
}

}  // namespace
