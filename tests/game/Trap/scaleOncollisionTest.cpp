// The shrinking zone: anything that enters shrinks at the rate, once however often it enters, and is
// switched off at zero.
#include "game/Trap/scaleOncollision.h"

#include "TrapFixture.h"

namespace game::test {
namespace {

class scaleOncollisionTest : public TrapTest {};

TEST_F(scaleOncollisionTest, ShrinksWhateverEntersAndSwitchesItOffAtZero) {
    Spawn("Level/Shrink", R"({"name": "Shrink", "children": [
        {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true},
                                        {"type": "scaleOncollision", "scaleReductionRate": 0.5}]},
        )" + Part("Head", {0, 0}) +
                              "," + Part("Saw", {0, 1}, "Trap") + "," + Part("Away", {9, 0}) + "]}");
    Find("Shrink/Saw")->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    h.Step(2);  // both are inside from the first physics step
    auto* zone = Get<scaleOncollision>("Shrink/Zone");
    ASSERT_EQ(zone->collidingObjects.size(), 2u);

    // Out and in again: still listed once, so it keeps shrinking at the one rate.
    Place("Shrink/Head", {9, 3});
    h.Step(3);
    Place("Shrink/Head", {0, 0});
    h.Step(3);
    EXPECT_EQ(zone->collidingObjects.size(), 2u);

    h.Advance(0.9f);
    const float head = Find("Shrink/Head")->transform()->localScale().x;
    EXPECT_NEAR(head, 0.5f, 0.03f);
    EXPECT_NEAR(Find("Shrink/Saw")->transform()->localScale().x, head + 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(Find("Shrink/Away")->transform()->localScale().x, 1);

    h.Advance(1.1f);
    EXPECT_FALSE(Find("Shrink/Head")->activeSelf());
    EXPECT_EQ(Find("Shrink/Head")->transform()->localScale(), (engine::Vec3{0, 0, 0})) << "clamped at zero";
    EXPECT_TRUE(Find("Shrink/Saw")->activeSelf());

    h.scene().Destroy(Find("Shrink/Saw"));
    h.Advance(1.1f);
    EXPECT_EQ(Find("Shrink/Head")->transform()->localScale(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace game::test
