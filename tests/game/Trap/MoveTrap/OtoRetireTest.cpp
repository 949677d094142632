// The end of the road: a pooled car that drives into the zone is switched off, wheel first or body first,
// and its pool launches it again from the start; anything else passes through.
#include "game/Trap/MoveTrap/OtoRetire.h"

#include "../TrapFixture.h"
#include "game/Trap/MoveTrap/PoolingTrapOto.h"

namespace game::test {
namespace {

class OtoRetireTest : public TrapTest {
  protected:
    void SetUp() override {
        // A car of the pool: a body with its motor component and a wheel of its own.
        assets.Write("Prefabs/TestCar.json", R"({"name": "TestCar", "components": [
            {"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [1, 0.4]},
            {"type": "MoveCarTrap"}],
            "children": [{"name": "Wheel", "transform": {"position": [0.6, -0.3]}, "components": [
                {"type": "RigidBody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.2}]}]})");
        Spawn("Level/Road", R"({"name": "Road", "children": [
            {"name": "Garage", "components": [{"type": "PoolingTrapOto", "otoTemplate": "Prefabs/TestCar",
                                               "amountToPool": 1},
                                              {"type": "OtoPos1", "pos1": "#start"}]},
            {"name": "Start", "id": "start", "transform": {"position": [-3, 0]}},
            {"name": "End", "transform": {"position": [3, 0]},
             "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 3]}, {"type": "OtoRetire"}]},
            )" + Part("Walker", {0, 2}) +
                                R"(]})");
        h.Step();
    }
    engine::SceneObject* Car() { return PoolingTrapOto::instance->pools[0].get(); }
};

TEST_F(OtoRetireTest, ACarThatReachesTheEndIsSwitchedOffAndLaunchedAgain) {
    ASSERT_TRUE(Car()->activeSelf());
    Car()->transform()->SetPosition({1.75f, 0.3f, 0});  // only its wheel reaches into the zone
    h.Step(2);
    EXPECT_FALSE(Car()->activeSelf());

    // From 5 s on the launcher takes the car out again, at its start.
    ASSERT_TRUE(h.RunUntil([&] { return Car()->activeSelf(); }, 5.5f));
    EXPECT_EQ(Car()->transform()->position().xy(), (engine::Vec2{-3, 0}));
}

TEST_F(OtoRetireTest, AnythingElsePassesThrough) {
    Place("Road/Walker", {3, 0});
    h.Step(2);
    EXPECT_TRUE(Find("Road/Walker")->activeSelf());
    EXPECT_TRUE(Car()->activeSelf());
}

}  // namespace
}  // namespace game::test
