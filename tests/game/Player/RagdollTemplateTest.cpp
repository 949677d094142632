// The one ragdoll every puzzle level uses, as shipped: its parts, joints and effects, and that it stands
// on its own only while its balance is on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/Level/PuzzleLevelFixture.h"
#include "game/Player/StickManPart.h"
#include "game/Player/balance.h"

namespace game::test {
namespace {

using RagdollTemplate = PuzzleLevelTest;

// The torso is left out because it has no joint of its own: these nine and the torso make the ten
// parts counted below.
constexpr const char* kJointed[] = {"Head",      "UpperArmL", "LowerArmL", "UpperArmR", "LowerArmR",
                                    "UpperLegL", "LowerLegL", "UpperLegR", "LowerLegR"};

TEST_F(RagdollTemplate, HasTenPlayerPartsNineBreakableJointsAndTheirEffects) {
    LevelContent* level = Load(1);
    engine::SceneObject* ragdoll = InLevel("Ragdoll");
    ASSERT_NE(ragdoll, nullptr);
    auto parts = ragdoll->GetComponentsInChildren<StickManPart>();
    ASSERT_EQ(parts.size(), 10u);
    for (StickManPart* part : parts) {
        EXPECT_EQ(part->tag(), "Player") << part->name();
        EXPECT_EQ(part->lvMe.get(), level) << part->name();
        EXPECT_TRUE(part->_sprite) << part->name();
        // Asserted rather than expected, since the next line goes through this pointer.
        ASSERT_TRUE(part->_boneSprite) << part->name();
        EXPECT_FALSE(part->_boneSprite->gameObject()->activeSelf()) << part->name();
    }
    EXPECT_FALSE(InLevel("Ragdoll/Torso")->GetComponent<StickManPart>()->joint) << "the torso holds the rest";
    for (const char* name : kJointed) {
        auto* part = InLevel(std::string("Ragdoll/") + name)->GetComponent<StickManPart>();
        ASSERT_TRUE(part->joint) << name;
        EXPECT_TRUE(part->joint->live()) << name;
        EXPECT_TRUE(std::isinf(part->joint->breakForce()))
            << name << " is unbreakable until a hazard touches it";
        EXPECT_TRUE(part->joint->useLimits()) << name;
        ASSERT_TRUE(part->blood) << name;
        EXPECT_FALSE(part->blood->activeSelf()) << name;
    }
    auto* head = InLevel("Ragdoll/Head")->GetComponent<StickManPart>();
    EXPECT_TRUE(head->_isHead);
    ASSERT_TRUE(head->HatPosition);
    ASSERT_TRUE(head->_skeltonAnimation);
    // Putting on a real hat by name checks that the skeleton data has loaded and knows the slot,
    // which a test of the pointer alone would not show.
    EXPECT_TRUE(head->_skeltonAnimation->SetAttachment(StickManPart::HatSlot, "hair/shop/Hat1"));
    // Comes last so that it covers the loading and the hat change above: a single line above Info
    // level fails the test.
    for (const engine::LogLine& line : h.log().Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

// Heights are taken from the floor's grass, so the level's own position does not matter. The head
// must be above 1.7 after three seconds and below 1.4 three seconds after the balance is switched
// off. The gap between the limits keeps a half-sunk figure from passing both checks.
TEST_F(RagdollTemplate, StandsWhileItsBalanceIsOnAndFallsWithout) {
    Load(1);
    const float floor = WorldOf("Floor/Grass").y;
    h.Advance(3);
    EXPECT_GT(WorldOf("Ragdoll/Head").y - floor, 1.7f);
    // The same ragdoll goes on from where it stood, so the balance is the one thing that changes
    // between the two measurements.
    InLevel("Ragdoll")->GetComponent<balance>()->SetEnabled(false);
    h.Advance(3);
    EXPECT_LT(WorldOf("Ragdoll/Head").y - floor, 1.4f);
}

}  // namespace
}  // namespace game::test
