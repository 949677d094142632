// The chase zone: every ragdoll part counts, and the last crossing wins.
#include "game/Trap/ChaseControlTrap.h"

#include "TrapFixture.h"

namespace game::test {
namespace {

// The zone is 4 × 4 around the origin, so it reaches from -2 to 2. The parts are parked at x = 10,
// well outside, and a test moves them in and out with Place.
class ChaseControlTrapTest : public TrapTest {
  protected:
    void SetUp() override {
        Spawn("Level/Chase", R"({"name": "Chase", "children": [
            {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true},
                                            {"type": "ChaseControlTrap", "enemyArray": ["#dog", "#bird"]}]},
            {"name": "Dog", "id": "dog", "components": [{"type": "TrapFollow"}]},
            {"name": "Bird", "id": "bird", "components": [{"type": "TrapFollow"}]},
            )" + Part("Head", {10, 0}) +
                                 "," + Part("Hand", {10, 1}) + "," + Part("Crate", {10, -1}, "Untagged") +
                                 "]}");
        h.Step();
    }
    bool Chasing(const char* who) { return Get<TrapFollow>(std::string("Chase/") + who)->chase; }
    // Both followers are checked each time, because one crossing has to switch the whole
    // enemyArray and not just its first entry.
    void Expect(bool chasing, const char* when) {
        EXPECT_EQ(Chasing("Dog"), chasing) << when;
        EXPECT_EQ(Chasing("Bird"), chasing) << when;
    }
};

TEST_F(ChaseControlTrapTest, OnePartLeavingStopsEveryChaserAndAPartComingBackRestartsThem) {
    Place("Chase/Crate", {0, -1});
    // A few frames after each Place let physics notice the new overlap and report it before the
    // flags are read.
    h.Step(3);
    Expect(false, "only the ragdoll sets the chase off");

    Place("Chase/Head", {0, 0});
    Place("Chase/Hand", {0, 1});
    h.Step(3);
    Expect(true, "both parts inside");

    Place("Chase/Crate", {10, -1});
    h.Step(3);
    Expect(true, "something else leaving changes nothing");

    // The hand stays at (0, 1), inside the zone. A trap that counted the parts inside would keep
    // chasing here; this one stops at the first exit.
    Place("Chase/Head", {10, 0});
    h.Step(3);
    Expect(false, "the head left, though the hand is still inside");

    // The hand never left, so only the head's new entry can restart the chase.
    Place("Chase/Head", {0, 0});
    h.Step(3);
    Expect(true, "the head came back");
}

}  // namespace
}  // namespace game::test
