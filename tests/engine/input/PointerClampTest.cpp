// Pointer positions stay on the screen, whatever a window or a script reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Keeps the position each frame's update sees, which is what game code would read, rather than the
// value that was queued.
class PositionProbe : public Component {
  public:
    std::vector<Vec2> seen;
    void Update() override { seen.push_back(Input::PointerPosition()); }
};

}  // namespace

TEST(PointerClamp, PositionsOffTheScreenOrNotFiniteAreClampedToItsEdges) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 given, expected;
    };
    // The far edges are inclusive, so w + 1 becomes w, not w - 1. Each coordinate is clamped by
    // itself: NaN in x turns into 0 while the valid 120 in y is kept.
    const Case cases[] = {
        {{100, 200}, {100, 200}}, {{-5, 300}, {0, 300}},  {{1e30f, 1e30f}, {w, h}}, {{-1e30f, 50}, {0, 50}},
        {{inf, -inf}, {w, 0}},    {{nan, 120}, {0, 120}}, {{w + 1, h + 1}, {w, h}},
    };
    for (const Case& c : cases) {
        // A fresh harness per case starts with an empty queue and a new probe, so exactly two
        // samples are expected.
        Harness harness;
        auto* probe = harness.Create("probe")->AddComponent<PositionProbe>();
        // A press and a move are queued by different calls, so the same point is sent through
        // both.
        harness.PointerDown(c.given);
        harness.Step();
        harness.PointerMove(c.given);
        harness.Step();
        ASSERT_EQ(probe->seen.size(), 2u);
        for (Vec2 p : probe->seen) {
            EXPECT_EQ(p.x, c.expected.x) << c.given.x;
            EXPECT_EQ(p.y, c.expected.y) << c.given.y;
        }
    }
}
