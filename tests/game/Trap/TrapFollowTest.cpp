// The dog: starts at its hiding place, chases the player at its speed while told to, walks back otherwise,
// and always faces the player.
#include "game/Trap/TrapFollow.h"

#include "TrapFixture.h"

namespace game::test {
namespace {

// Runs a dog, a kennel at the origin and a ball that stands for the player, and checks position,
// facing and animation as the chase flag changes. The dog's goal is the ball plus distancePlayer
// while it chases, and the kennel otherwise. SpawnDog runs one frame before it returns, so the dog
// is already at the kennel when a test sets chase.
class TrapFollowTest : public TrapTest {
  protected:
    // The dog is authored at (9, 9) so that its start at the kennel shows a jump: one 0.02 s frame
    // at speed 2 would cover only 0.04 units.
    TrapFollow* SpawnDog(bool withPlayer) {
        Spawn("Level/Yard", R"({"name": "Yard", "children": [
            {"name": "Dog", "transform": {"position": [9, 9]},
             "components": [{"type": "DogTrap", "DogHide": "#kennel"},
                            {"type": "TrapFollow", "player": )" +
                                std::string(withPlayer ? R"("#ball")" : "null") +
                                R"(, "distancePlayer": [-1, 0, 0],
                             "speed": 2, "startingPoint": "#kennel", "anim": "#skin", "animold": "idle",
                             "animnew": "run"}],
             "children": [{"name": "Skin", "id": "skin", "components": [{"type": "SkeletonAnimation",
                                                                         "skeletonData": "Skeletons/Test"}]}]},
            {"name": "Kennel", "id": "kennel", "transform": {"position": [0, 0]}},
            {"name": "Ball", "id": "ball", "transform": {"position": [4, 0]}}]})");
        h.Step();
        return Get<TrapFollow>("Yard/Dog");
    }
    engine::Transform* Dog() { return Find("Yard/Dog")->transform(); }
    std::string Animation() {
        return Get<engine::SkeletonAnimation>("Yard/Dog/Skin")->CurrentAnimationName();
    }
};

TEST_F(TrapFollowTest, ChasesAtItsSpeedLandsBesideThePlayerAndWalksBack) {
    TrapFollow* dog = SpawnDog(true);
    EXPECT_EQ(Dog()->position().xy(), (engine::Vec2{0, 0})) << "it starts at its hiding place";
    EXPECT_EQ(Animation(), "idle");

    dog->chase = true;
    h.Advance(0.5f);
    // The tolerance is a little over the 0.04 units of one frame.
    EXPECT_NEAR(Dog()->position().x, 2 * 0.5f, 0.05f) << "2 units per second";
    EXPECT_EQ(Animation(), "run");
    const float runTime = Get<engine::SkeletonAnimation>("Yard/Dog/Skin")->GetCurrent(0)->trackTime();
    // A run restarted every frame would stay near zero here instead of nearing 0.5 s.
    EXPECT_GT(runTime, 0.3f) << "the run keeps playing, it is not restarted every frame";
    EXPECT_FALSE(Dog()->mirrored()) << "the player is to its right";

    h.Advance(1.5f);
    // The goal is 4 - 1 = 3, reached after 1.5 s of the 2 s run, so the exact match also shows
    // that the dog stops there without overshooting.
    EXPECT_EQ(Dog()->position().xy(), (engine::Vec2{3, 0})) << "lands exactly one unit short of the player";
    Place("Yard/Ball", {-3, 0});
    h.Step();
    EXPECT_TRUE(Dog()->mirrored()) << "turned to face the player on its left";

    dog->chase = false;
    h.Advance(3);
    EXPECT_EQ(Dog()->position().xy(), (engine::Vec2{0, 0})) << "back at its starting point";
    EXPECT_EQ(Animation(), "run") << "walking back leaves the animation as it is";
    EXPECT_EQ(Dog()->position().z, 0);
}

TEST_F(TrapFollowTest, WithoutAPlayerItNeitherChasesNorTurns) {
    TrapFollow* dog = SpawnDog(false);
    dog->chase = true;
    // Two units from home take 1 s at speed 2, so the dog gets back in time even though chase is
    // still true.
    Place("Yard/Dog", {2, 0});
    h.Advance(2);
    EXPECT_EQ(Dog()->position().xy(), (engine::Vec2{0, 0})) << "it only returns";
    EXPECT_EQ(Animation(), "idle");
    EXPECT_FALSE(Dog()->mirrored());
}

}  // namespace
}  // namespace game::test
