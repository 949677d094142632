// Traps that show and hide prepared objects when the right collider enters their trigger.
#include "TrapFixture.h"
#include "engine/physics/RigidBody2D.h"
#include "game/Trap/TrapSwichPos.h"

namespace game::test {
namespace {

// Moves a tagged body into a trap's collider and reads the result from the scene, with one table
// for traps that show or hide objects and another for held weights. A row supplies the JSON and
// the expected outcome, so one test body serves several components. The bodies start 6 units away,
// outside the colliders, and are stepped once before the move, so the contact is a fresh one. The
// switch has its own test because it needs two entries.
struct TriggerRow {
    const char* name;
    const char* component;  // the trap's component, with "#show" and "#hide" for its objects
    const char* enterer;    // tag of what enters
    bool shows;
    bool hides;
};

class TrapTriggerTest : public TrapTest, public testing::WithParamInterface<TriggerRow> {};

TEST_P(TrapTriggerTest, ShowsAndHidesItsObjectsForTheRightTagOnly) {
    // The row's component is spliced in after the trigger collider, and its "#show" and "#hide"
    // refer to the two children here.
    Spawn("Level/Trigger", R"({"name": "Trigger", "children": [
        {"name": "Trap", "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
                                        )" +
                               std::string(GetParam().component) + R"(],
         "children": [{"name": "Show", "id": "show", "active": false}, {"name": "Hide", "id": "hide"}]},
        )" + Part("Thing", {6, 0}, GetParam().enterer) +
                               "]}");
    h.Step();
    Place("Trigger/Thing", {0, 0});
    h.Step(3);
    EXPECT_EQ(Find("Trigger/Trap/Show")->activeSelf(), GetParam().shows);
    // Negated because the object starts active: hides is true when it has been switched off.
    EXPECT_EQ(!Find("Trigger/Trap/Hide")->activeSelf(), GetParam().hides);
}

// Names no "#hide" object, so that child stays active in both toilet rows.
constexpr const char* kToilet = R"({"type": "TrapBonCau", "WaterBonCau": "#show"})";
constexpr const char* kCrate = R"({"type": "ChangeTagTrap", "trapShow": "#show", "trapHide": "#hide"})";
// Here "#hide" is the object to shake, which must stay active; hence hides is false even in the
// row that drops leaves.
constexpr const char* kBush = R"({"type": "DoshakeTRap", "Fx_lacay": "#show", "shake": "#hide"})";

INSTANTIATE_TEST_SUITE_P(
    Traps, TrapTriggerTest,
    testing::Values(TriggerRow{"ToiletSplashesForTheRagdoll", kToilet, "Player", true, false},
                    TriggerRow{"ToiletIgnoresFire", kToilet, "Fire", false, false},
                    TriggerRow{"CrateBurnsInFire", kCrate, "Fire", true, true},
                    TriggerRow{"CrateIgnoresTheRagdoll", kCrate, "Player", false, false},
                    TriggerRow{"BushDropsLeavesForTheRagdoll", kBush, "Player", true, false},
                    TriggerRow{"BushIgnoresHazards", kBush, "Trap", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

using TrapSwichPosTest = TrapTest;

TEST_F(TrapSwichPosTest, MovesItsObjectOnTheFirstTouchOnly) {
    Spawn("Level/Plate", R"({"name": "Plate", "children": [
        {"name": "Switch", "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
                                          {"type": "TrapSwichPos", "target": "#target", "SwichPos": "#spikes"}]},
        {"name": "Target", "id": "target", "transform": {"position": [3, 4]}},
        {"name": "Spikes", "id": "spikes", "transform": {"position": [-3, -4]}},
        )" + Part("Foot", {6, 0}) +
                             "]}");
    h.Step();
    Place("Plate/Foot", {0, 0});
    h.Step(3);
    EXPECT_EQ(At("Plate/Spikes"), (engine::Vec2{3, 4}));
    // The flag is false once the move is done, and the second entry below must then change
    // nothing.
    EXPECT_FALSE(Get<TrapSwichPos>("Plate/Switch")->isSwich);

    // The target moves first, so a second switch would carry the spikes to (-5, 5) and be noticed.
    // The foot then has to leave, or putting it back would not be a new entry.
    Place("Plate/Target", {-5, 5});
    Place("Plate/Foot", {6, 0});
    h.Step(3);
    Place("Plate/Foot", {0, 0});
    h.Step(3);
    EXPECT_EQ(At("Plate/Spikes"), (engine::Vec2{3, 4})) << "once only";
}

// The body type before and after is written as the engine's enum name, since the first goes into
// the JSON and the second is compared with EnumToName.
struct KinematicRow {
    const char* name;
    const char* bodyType;
    const char* toucher;
    const char* after;
};

class TrapKinematicTest : public TrapTest, public testing::WithParamInterface<KinematicRow> {};

TEST_P(TrapKinematicTest, AHeldHazardDropsWhenTheRagdollOrADeadlyObjectTouchesIt) {
    Spawn("Level/Hold", R"({"name": "Hold", "children": [
        {"name": "Weight", "components": [{"type": "RigidBody2D", "bodyType": ")" +
                            std::string(GetParam().bodyType) + R"("},
                                          {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "TrapKinematic"}]},
        )" + Part("Toucher", {6, 0}, GetParam().toucher) +
                            "]}");
    h.Step();
    // The weight's top is at 0.5 and the toucher's lower edge at 0.6 - 0.2 = 0.4, so the two
    // overlap by 0.1.
    Place("Hold/Toucher", {0, 0.6f});
    h.Step(3);
    // The fixture has no gravity, so a released weight would not fall; its body type is what shows
    // the release.
    EXPECT_EQ(engine::EnumToName(Get<engine::RigidBody2D>("Hold/Weight")->bodyType()),
              std::string(GetParam().after));
}

// The last row uses a tag that does release a kinematic weight, so it shows that the starting body
// type matters too.
INSTANTIATE_TEST_SUITE_P(Touches, TrapKinematicTest,
                         testing::Values(KinematicRow{"RagdollDropsIt", "Kinematic", "Player", "Dynamic"},
                                         KinematicRow{"DeadlyObjectDropsIt", "Kinematic", "Die", "Dynamic"},
                                         KinematicRow{"OtherHazardsDoNot", "Kinematic", "Trap", "Kinematic"},
                                         KinematicRow{"AStaticOneStays", "Static", "Player", "Static"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
