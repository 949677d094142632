// The glider: after its delay it glides to pos2; looping it starts again from pos1, otherwise it stops
// there and freezes the listed animations.
#include "game/Trap/MoveTrap/MoveObj.h"

#include "../TrapFixture.h"

namespace game::test {
namespace {

// The parameter is the loop flag. Both values share the level and the first glide, and part only
// once the blade has reached pos2.
class MoveObjTest : public TrapTest, public testing::WithParamInterface<bool> {};

TEST_P(MoveObjTest, OneGlideFreezesTheListedAnimationsUnlessItLoops) {
    const bool loop = GetParam();
    // The blade stands at -1, apart from pos1 at 0, so a glide that starts from its own place can
    // be told from one that starts at pos1. With a delay of 0.5 s and a duration of 1 s, the first
    // glide runs from 0.5 s to 1.5 s.
    Spawn("Level/Glide", R"({"name": "Glide", "children": [
        {"name": "Blade", "transform": {"position": [-1, 0]},
         "components": [{"type": "MoveObj", "loop": )" +
                             std::string(loop ? "true" : "false") + R"(, "pos1": "#a", "pos2": "#b",
                         "duration": 1, "delay": 0.5, "listAnimStopWhenPassToTarget": ["#face"]}]},
        {"name": "A", "id": "a", "transform": {"position": [0, 0]}},
        {"name": "B", "id": "b", "transform": {"position": [4, 0]}},
        {"name": "Face", "id": "face", "components": [{"type": "SkeletonAnimation", "skeletonData": "Skeletons/Test",
                                                       "initialAnimation": "idle"}]}]})");
    auto* face = Get<engine::SkeletonAnimation>("Glide/Face");

    h.Advance(0.45f);
    EXPECT_EQ(At("Glide/Blade"), (engine::Vec2{-1, 0})) << "still waiting";
    // Now at 1.05 s, about halfway through the glide. The bounds are loose, so the check does not
    // depend on the exact curve of the movement.
    h.Advance(0.6f);
    EXPECT_GT(At("Glide/Blade").x, 0.5f) << "the first glide starts where the blade stood";
    EXPECT_LT(At("Glide/Blade").x, 4);

    h.Advance(0.5f);  // 1.55 s: the glide ended at 1.5 s
    if (loop) {
        // Only 0.05 s into the second glide the blade is still near pos1; had it stopped at pos2
        // it would be at 4.
        EXPECT_LT(At("Glide/Blade").x, 1) << "back at pos1 and gliding again";
        EXPECT_EQ(face->timeScale, 1);
    } else {
        EXPECT_EQ(At("Glide/Blade"), (engine::Vec2{4, 0}));
        EXPECT_EQ(face->timeScale, 0);
        // A time scale of 0 should hold the track itself, so its time is compared across another
        // half second, during which the blade must not leave pos2 either.
        float frozenAt = face->GetCurrent(0)->trackTime();
        h.Advance(0.5f);
        EXPECT_EQ(face->GetCurrent(0)->trackTime(), frozenAt);
        EXPECT_EQ(At("Glide/Blade"), (engine::Vec2{4, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Loop, MoveObjTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Looping" : "Once"; });

}  // namespace
}  // namespace game::test
