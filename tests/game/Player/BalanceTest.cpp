// The standing ragdoll: each bone turns the frame's share of the shortest way to its rest angle.
#include "game/Player/balance.h"

#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

struct TurnRow {
    const char* name;
    float rotation, restRotation, force;
    float after;  // rotation once the turn has been carried out
};

class BoneTurn : public testing::TestWithParam<TurnRow> {};

TEST_P(BoneTurn, CoversTheFramesShareOfTheShortestWay) {
    const TurnRow& row = GetParam();
    engine::Harness h(0.02f);  // one physics step per frame
    engine::SceneObject* o = h.Create("Bone");
    o->transform()->SetRotation(row.rotation);
    auto* body = o->AddComponent<engine::RigidBody2D>();
    body->SetGravityScale(0);
    body->SetAngularDrag(0);
    o->AddComponent<engine::CircleCollider2D>();
    auto* standing = h.Create("Ragdoll")->AddComponent<balance>();
    standing->bones.push_back({body, row.restRotation, row.force});

    h.Step();  // this frame's turn is asked for...
    h.Step();  // ...and carried out by the next physics step
    const float turned = Bone::ShortestTurn(row.rotation, body->rotation());
    EXPECT_NEAR(turned, Bone::ShortestTurn(row.rotation, row.after), 1e-3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Angles, BoneTurn, testing::Values(
    TurnRow{"ForwardThroughZero",  350, 10,  5,  352},
    TurnRow{"BackwardThroughZero", 10,  350, 5,  8},
    TurnRow{"Upright",             0,   0,   5,  0},
    TurnRow{"QuarterTurn",         0,   90,  10, 18},
    TurnRow{"ThreeQuartersIsBack", 0,   270, 10, -18},
    TurnRow{"WholeWayAtMostOnce",  0,   40,  80, 40},
    TurnRow{"WoundUp",             725, 0,   5,  724.5f}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(BoneTurn, IsTheShortestSignedWay) {
    EXPECT_FLOAT_EQ(Bone::ShortestTurn(350, 10), 20);
    EXPECT_FLOAT_EQ(Bone::ShortestTurn(10, 350), -20);
    EXPECT_FLOAT_EQ(Bone::ShortestTurn(0, 180), 180);
    EXPECT_FLOAT_EQ(Bone::ShortestTurn(-720, 90), 90);
}

}  // namespace
}  // namespace game
