// The shuttle: a step of speed × the physics step per frame, a turn within 0.005 of the goal in the very
// frame it gets there, and a spin that needs no movement.
#include "game/Trap/MoveTrap/MoveTrap.h"

#include "../TrapFixture.h"

namespace game::test {
namespace {

// Frames of 0.05 s over physics steps of 0.02 s: a step per frame of speed × 0.02, not speed × 0.05.
class MoveTrapTest : public TrapTest {
  protected:
    MoveTrapTest() : TrapTest(0.05f) {}

    // The saw is listed first because the trap moves its first child. With movement on, trapRotate
    // is left out and the saw has to spin all the same; with movement off no child is picked to
    // move, so the saw is named as trapRotate.
    MoveTrap* SpawnShuttle(float goalX, bool contacMove) {
        Spawn("Level/Shuttle", R"({"name": "Shuttle", "components": [{"type": "MoveTrap", "pos1": "#a",
                "pos2": "#b", "speed": 5, "contacRota": true, "contacMove": )" +
                                   std::string(contacMove ? "true" : "false") + R"(,
                "contacScale": true, "objectScale": "#saw")" +
                                   std::string(contacMove ? "" : R"(, "trapRotate": "#saw")") + R"(}],
            "children": [{"name": "Saw", "id": "saw"},
                         {"name": "A", "id": "a"},
                         {"name": "B", "id": "b", "transform": {"position": [)" +
                                   std::to_string(goalX) + R"(, 0]}}]})");
        return Get<MoveTrap>("Shuttle");
    }
    float SawX() { return At("Shuttle/Saw").x; }
};

// A frame moves the saw 5 × 0.02 = 0.1, so after nine frames it is at 0.9. A goal at 0.904 is then
// 0.004 away, within 0.005, and the turn comes there. A goal at 0.906 is 0.006 away and takes a
// tenth frame, which stops at the goal instead of running on to 1.0.
struct ArrivalRow {
    const char* name;
    float goalX;
    int framesToTurn;  // frames of movement until the turn
    float xAtTurn;
};

class MoveTrapArrival : public MoveTrapTest, public testing::WithParamInterface<ArrivalRow> {};

TEST_P(MoveTrapArrival, StepsBySpeedTimesThePhysicsStepAndTurnsInTheFrameItArrives) {
    MoveTrap* trap = SpawnShuttle(GetParam().goalX, true);
    // The target stays null until the start delay is over, so the frames are counted from the
    // moment it is set, with the saw still at 0.
    ASSERT_TRUE(h.RunUntil([&] { return trap->target.get() != nullptr; }, 1)) << "the delay ran";
    EXPECT_EQ(trap->target.get(), Find("Shuttle/B")->transform()) << "the first child moves, toward pos2";
    EXPECT_EQ(trap->trapMove.get(), Find("Shuttle/Saw")->transform());

    float x = SawX();
    // The last frame before the turn is left out of the loop, since its step can be shorter than
    // 0.1 and its direction has already changed.
    for (int frame = 1; frame < GetParam().framesToTurn; ++frame) {
        h.Step();
        EXPECT_NEAR(SawX() - x, 5 * 0.02f, 1e-5) << "frame " << frame;
        x = SawX();
        EXPECT_EQ(trap->dir, 1) << "frame " << frame;
    }
    h.Step();
    EXPECT_NEAR(SawX(), GetParam().xAtTurn, 1e-5);
    EXPECT_EQ(trap->target.get(), Find("Shuttle/A")->transform()) << "turned in the frame it arrived";
    EXPECT_EQ(trap->dir, -1);
    // The mirrored scale also has z = 0, so the comparison covers all three axes.
    EXPECT_EQ(Find("Shuttle/Saw")->transform()->localScale(), (engine::Vec3{-1, 1, 0})) << "mirrored";

    h.Step();
    // The way back begins with a full step from wherever the turn happened, for example 0.95 - 0.1
    // = 0.85.
    EXPECT_NEAR(SawX(), GetParam().xAtTurn - 5 * 0.02f, 1e-5) << "on the way back";
}

INSTANTIATE_TEST_SUITE_P(Goals, MoveTrapArrival,
                         testing::Values(ArrivalRow{"LandsOnTheGoal", 0.95f, 10, 0.95f},
                                         ArrivalRow{"WithinHalfAHundredthIsThere", 0.904f, 9, 0.9f},
                                         ArrivalRow{"JustOutsideTakesOneStepMore", 0.906f, 10, 0.906f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveTrapTest, TheSpinTurnsBackWithTheShuttle) {
    MoveTrap* trap = SpawnShuttle(0.95f, true);
    ASSERT_TRUE(h.RunUntil([&] { return trap->trapMove.get() != nullptr; }, 1));
    auto spin = [&] {
        float before = Find("Shuttle/Saw")->transform()->localRotation();
        h.Step();
        return Find("Shuttle/Saw")->transform()->localRotation() - before;
    };
    // That is 62.5 degrees in one frame; with the physics step of 0.02 it would be 25.
    EXPECT_NEAR(spin(), 0.05f * 5 * 250, 1e-3) << "the frame time, not the physics step";
    // The first spin() used one frame and these nine bring the saw to its goal on the tenth, so
    // the next frame is the first one on the way back.
    h.Step(9);
    EXPECT_NEAR(spin(), -0.05f * 5 * 250, 1e-3) << "on the way back";
}

TEST_F(MoveTrapTest, WithoutMovementItStillSpins) {
    MoveTrap* trap = SpawnShuttle(0.95f, false);
    // No wait for a delay here: all 20 frames spin, from the first on. The angle is not wrapped at
    // 360, so it adds up to 20 × 62.5 = 1250, and the wider tolerance allows for the rounding of
    // 20 additions.
    h.Step(20);
    EXPECT_EQ(At("Shuttle/Saw"), (engine::Vec2{0, 0}));
    EXPECT_EQ(trap->target.get(), nullptr);
    EXPECT_EQ(trap->dir, 1);
    EXPECT_NEAR(Find("Shuttle/Saw")->transform()->localRotation(), 20 * 0.05f * 5 * 250, 0.05f);
}

}  // namespace
}  // namespace game::test
