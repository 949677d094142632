// The blast: one explosion however many parts arrive at once, nothing for the body at its centre, and
// the push and pull that the defaults give at one unit.
#include "game/Trap/AddForceBomb.h"

#include "TrapFixture.h"
#include "engine/physics/RigidBody2D.h"

namespace game::test {
namespace {

class AddForceBombTest : public TrapTest {
  protected:
    engine::RigidBody2D* Body(const std::string& name) { return Get<engine::RigidBody2D>("Blast/" + name); }
};

TEST_F(AddForceBombTest, AtOneUnitTheDefaultsGiveAnImpulseOf8OutwardAndAForceOf1200Inward) {
    Spawn("Level/Blast", R"({"name": "Blast", "children": [
        {"name": "Bomb", "components": [{"type": "AddForceBomb"}]},
        )" + Part("Near", {1, 0}, "Untagged") +
                             "," + Part("Centre", {0, 0}, "Untagged") + "]}");
    h.Step();
    ASSERT_FLOAT_EQ(Body("Near")->mass(), 1);

    Get<AddForceBomb>("Blast/Bomb")->Implode();
    EXPECT_NEAR(Body("Near")->velocity().x, 8, 1e-4) << "the impulse, away from the centre";
    EXPECT_NEAR(Body("Near")->velocity().y, 0, 1e-4);

    h.Step();  // one physics step of 0.02 s under the pull
    EXPECT_NEAR(Body("Near")->velocity().x, 8 - 1200 * 0.02f, 1e-3) << "the force, toward the centre";
    EXPECT_NEAR(Body("Centre")->velocity().x, 0, 1e-6) << "the centre body gets nothing";
    EXPECT_NEAR(Body("Centre")->velocity().y, 0, 1e-6);

    h.Step();
    EXPECT_NEAR(Body("Near")->velocity().x, 8 - 1200 * 0.02f, 1e-3) << "the pull lasts one step";
}

TEST_F(AddForceBombTest, SeveralPartsEnteringInOneStepSetItOffOnce) {
    Spawn("Level/Blast", R"({"name": "Blast", "children": [
        {"name": "Bomb", "components": [{"type": "CircleCollider2D", "radius": 1, "isTrigger": true},
                                        {"type": "AddForceBomb"}]},
        )" + Part("Head", {-6, 0}) +
                             "," + Part("Arm", {-6, 1}) + "," + Part("Leg", {-6, 2}) + "," +
                             Part("Probe", {2, 0}, "Untagged") + "]}");
    h.Step();
    Place("Blast/Head", {0.5f, 0.5f});
    Place("Blast/Arm", {-0.5f, 0.5f});
    Place("Blast/Leg", {0, -0.5f});
    ASSERT_TRUE(h.RunUntil([&] { return !Get<AddForceBomb>("Blast/Bomb")->bomb; }, 0.2f));

    // At two units: (10 / 2) × (1 − 2 / 5) = 3, once; the pull comes with the next step.
    EXPECT_NEAR(Body("Probe")->velocity().x, 3, 1e-3);
    h.Step();
    EXPECT_NEAR(Body("Probe")->velocity().x, 3 - 3 * 150 * 0.02f, 1e-3);
}

}  // namespace
}  // namespace game::test
