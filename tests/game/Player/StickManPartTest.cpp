// The ragdoll's rule: touching a hazard makes a joint breakable, a broken joint or fire wins the level,
// and the feedback around it.
#include "game/Player/StickManPart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <fstream>
#include <sstream>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TempAssets.h"
#include "game/Player/PartFixture.h"
#include "game/Shop/ShopPopup.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game::test {
namespace {

// The force of a joint that no hazard has made breakable. Rows that expect it use up the helper's
// whole half second before they compare.
constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

// The flash has just begun: the sprite is close to the damage colour.
bool Flashing(const StickManPart& part) {
    // The fade flag stays set long after the flash began, so the colour is compared too. Green
    // alone is checked, to within 0.05 of the damage colour.
    return part._isFadeColor && std::fabs(part._sprite->color.g - part._damageColor.g) < 0.05f;
}

// One hazard and the force expected from it. The force follows the stiffness: a solid Trap gives
// 1600 at stiffness 2 and 800 at 1, and a Heo area gives 6 at 2 and 9 at 3.
struct ContactRow {
    const char* name;
    const char* tag;
    bool trigger;
    float stiffness;
    float breakForce;
};

class HazardContact : public PartTest, public testing::WithParamInterface<ContactRow> {};

TEST_P(HazardContact, SetsTheBreakForceOfTheTouchingPart) {
    const ContactRow& row = GetParam();
    SectionSettings::SetStiffnessSlider(row.stiffness);
    // The box spans x 1.15 to 1.45 and the arm 0.6 to 1.4, so they overlap from the start without
    // any push. The torso ends at 0.4 and stays clear.
    Hazard(row.tag, {1.3f, 0}, {0.3f, 0.6f}, row.trigger);

    EXPECT_EQ(ArmBreakForceAfterContact(), row.breakForce);
    // The flash must go with the force: a row that leaves the joint unbreakable must also leave
    // the sprite unflashed.
    EXPECT_EQ(Flashing(*arm), std::isfinite(row.breakForce));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tags, HazardContact, testing::Values(
    ContactRow{"Trap",             "Trap",  false, 2, 1600},
    ContactRow{"Die",              "Die",   false, 2, 1100},
    ContactRow{"Heo",              "Heo",   false, 2, 500},
    ContactRow{"TrapStiffnessOne", "Trap",  false, 1, 800},
    ContactRow{"HeoArea",          "Heo",   true,  2, 6},
    ContactRow{"HeoAreaStiffest",  "Heo",   true,  3, 9},
    ContactRow{"TrapArea",         "Trap",  true,  2, kUnbreakable},
    ContactRow{"Audio",            "Audio", false, 2, kUnbreakable}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PartTest, StaysBreakableAfterTheContactEnds) {
    engine::SceneObject* trap = Hazard("Trap", {1.3f, 0}, {0.3f, 0.6f}, false);
    ASSERT_EQ(ArmBreakForceAfterContact(), 1600);
    // With the trap gone no further touch can set the force, so the value read half a second later
    // is the one left by the earlier contact.
    h.scene().Destroy(trap);
    h.Advance(0.5f);
    EXPECT_EQ(arm->joint->breakForce(), 1600);
}

// The part keeps the stiffness it read, but a change of the setting reaches it at the next touch.
TEST_F(PartTest, AChangedStiffnessAppliesWhileTouching) {
    SectionSettings::SetStiffnessSlider(2);
    Hazard("Trap", {1.3f, 0}, {0.3f, 0.6f}, false);
    ASSERT_EQ(ArmBreakForceAfterContact(), 1600);
    SectionSettings::SetStiffnessSlider(1);
    // About six frames at 60 per second, with the arm still against the trap, are enough for the
    // force to drop from 1600 to 800.
    h.Advance(0.1f);
    EXPECT_EQ(arm->joint->breakForce(), 800);
}

TEST_F(PartTest, APartWithoutAJointIgnoresHazardsAndFire) {
    // The trap's lower edge at y 0.15 meets the torso's upper edge, and the fire lies inside the
    // torso's box. Both end well before the arm at x 0.6, so neither can act through it.
    Hazard("Trap", {0, 0.3f}, {0.6f, 0.3f}, false);
    Hazard("Fire", {-0.2f, 0}, {0.2f, 0.2f}, true);
    h.Advance(0.5f);
    EXPECT_EQ(torso->_sprite->color, StickManPart::SkinColor());
    EXPECT_FALSE(level->IsWin());
}

// The row without a bone still wins, but expects neither shake nor flash. With a bone the shake
// lasts 0.08 s at vibration 0 and 0.23 s at 1.
struct FireRow {
    const char* name;
    bool withBone;
    float vibration;
    float shake;  // 0: none
};

class Fire : public PartTest, public testing::WithParamInterface<FireRow> {};

TEST_P(Fire, WinsAtOnceWhenAJointedPartEntersIt) {
    const FireRow& row = GetParam();
    SectionSettings::SetVibrateSlider(row.vibration);
    // Clears only the arm's reference. The bone object itself stays in the scene.
    if (!row.withBone) arm->_boneSprite.Reset();
    Hazard("Fire", {1.2f, 0}, {0.3f, 0.3f}, true);

    ASSERT_TRUE(h.RunUntil([this] { return level->IsWin(); }, 0.5f));
    EXPECT_EQ(h.log().Count("Win!"), 1);
    EXPECT_EQ(shaker->isShaking, row.shake > 0);
    if (row.shake > 0) {
        // The duration is read only when a shake is expected, because without one there is no
        // tween to ask.
        EXPECT_FLOAT_EQ(shaker->shakeTween.Duration(), row.shake);
    }
    EXPECT_EQ(Flashing(*arm), row.withBone);
    EXPECT_TRUE(arm->joint) << "fire wins without breaking anything";
}

INSTANTIATE_TEST_SUITE_P(Parts, Fire,
                         testing::Values(FireRow{"WithBone", true, 1, 0.23f},
                                         FireRow{"WithBoneNoVibration", true, 0, 0.08f},
                                         FireRow{"WithoutBone", false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class JointBreak : public PartTest, public testing::WithParamInterface<float> {
  protected:
    // Makes the arm's joint give at the next physics step and runs until it has.
    void BreakArm() {
        // With a break force of 0 the smallest load on the hinge is enough, and the velocity away
        // from the torso supplies that load.
        arm->SetJointBreakForce(0);
        arm->gameObject()->GetComponent<engine::RigidBody2D>()->SetVelocity({3, 0});
        // Stops on the frame in which the joint goes, so the caller sees the state right after the
        // break. A failed assertion here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(h.RunUntil([this] { return !arm->joint; }, 0.5f));
    }
};

TEST_P(JointBreak, ShakesBleedsShowsTheBoneAndWinsOnTheNextFrame) {
    const float vibration = GetParam();
    SectionSettings::SetVibrateSlider(vibration);
    BreakArm();

    EXPECT_TRUE(shaker->isShaking);
    // Gives 0.07 s at vibration 0, 0.57 s at 1 and 1.07 s at 2, so even without vibration there is
    // a short shake.
    EXPECT_FLOAT_EQ(shaker->shakeTween.Duration(), vibration * 0.5f + 0.07f);
    EXPECT_TRUE(arm->blood->activeSelf());
    EXPECT_TRUE(arm->_boneSprite->gameObject()->activeSelf());
    EXPECT_EQ(audio.PlayCount(kHitClip), 1);
    EXPECT_EQ(audio.PlayCount(kPainClip), 1);
    // The win is put off by one frame: it must not be there when the joint breaks, and must be
    // there after one more step.
    EXPECT_FALSE(level->IsWin());
    h.Step();
    EXPECT_TRUE(level->IsWin());
}

INSTANTIATE_TEST_SUITE_P(Vibration, JointBreak, testing::Values(0.f, 1.f, 2.f), [](const auto& info) {
    // The cast makes names such as Vibration1. A float turned to text would bring a decimal point,
    // which test names may not contain.
    return "Vibration" + std::to_string(static_cast<int>(info.param));
});

// Run once and without a parameter, although the class can take one, so GetParam must not be
// called here.
TEST_F(JointBreak, AfterTheWinAddsEffectsButNoSecondWinAndNoPain) {
    // This call writes the one "Win!" line expected at the end, so a second win from the break
    // would raise the count to 2.
    level->Win();
    BreakArm();
    h.Step();
    EXPECT_TRUE(arm->blood->activeSelf());
    EXPECT_EQ(audio.PlayCount(kHitClip), 1);
    EXPECT_EQ(audio.PlayCount(kPainClip), 0);
    EXPECT_EQ(h.log().Count("Win!"), 1);
}

TEST_F(JointBreak, ASecondBreakWhileTheCameraShakesAddsNoShake) {
    StickManPart* hand = Part("Hand", {2, 0}, arm);
    h.Step();
    BreakArm();
    // Keeps the running tween for comparison. A shake started by the second break would put
    // another tween in its place.
    engine::Tween first = shaker->shakeTween;
    hand->SetJointBreakForce(0);
    // Pushes the hand across its hinge rather than along it, which loads the joint just as well.
    hand->gameObject()->GetComponent<engine::RigidBody2D>()->SetVelocity({0, 5});
    ASSERT_TRUE(h.RunUntil([hand] { return !hand->joint; }, 0.3f));
    EXPECT_TRUE(hand->blood->activeSelf());
    EXPECT_TRUE(shaker->shakeTween == first);
}

TEST_F(PartTest, FlashesOncePerFadeWhileResting) {
    // The pair lies on a trap floor and is kept awake, so the contact goes on every step.
    Hazard("Trap", {0.5f, -0.4f}, {3, 0.5f}, false);
    // Weight holds the parts against the floor, whose top at y -0.15 is level with their lower
    // edges.
    for (StickManPart* part : {torso, arm})
        part->gameObject()->GetComponent<engine::RigidBody2D>()->SetGravityScale(1);
    auto rest = [this](float seconds) {
        // Turns seconds into whole frames, rounding down, so one second is about 60 steps.
        for (int i = static_cast<int>(seconds / h.frameTime()); i > 0; --i) {
            arm->gameObject()->GetComponent<engine::RigidBody2D>()->WakeUp();
            h.Step();
        }
    };
    ASSERT_EQ(ArmBreakForceAfterContact(), 1600);
    ASSERT_TRUE(Flashing(*arm));

    rest(1);
    // Halfway through the 2 s fade the colour has left the damage colour but not yet reached the
    // skin colour. A contact that restarted the fade would still show as a flash here.
    EXPECT_TRUE(arm->_isFadeColor);
    EXPECT_FALSE(Flashing(*arm)) << "the fade is not restarted";
    EXPECT_NE(arm->_sprite->color, StickManPart::SkinColor());
    // Brings the total to about 2.05 s, just past the end of the fade, so the new flash is caught
    // before its colour has moved far.
    rest(1.05f);
    EXPECT_TRUE(Flashing(*arm)) << "a new flash once the 2 s fade is over";
}

TEST_F(PartTest, TheBoneStaysForHalfASecondAfterTheLatestHit) {
    engine::SceneObject* bone = arm->_boneSprite->gameObject();
    arm->StartShowBone(arm->_hitBlinkTime);
    h.Advance(0.3f);
    // The second hit at 0.3 s moves the end from 0.5 s to 0.8 s. The checks at 0.75 s and 0.85 s
    // lie on either side of it, and the first would fail if the earlier timer still counted.
    arm->StartShowBone(arm->_hitBlinkTime);
    h.Advance(0.45f);
    EXPECT_TRUE(bone->activeSelf());
    h.Advance(0.1f);
    EXPECT_FALSE(bone->activeSelf());
}

TEST_F(JointBreak, TheHeadLosesItsHatOnce) {
    // The real skeleton is read before the temporary assets are made and then written into them,
    // so it can be loaded beside the made-up hat.
    std::ifstream skeletonFile(engine::Resources::AssetsRoot() + "/Skeletons/StickHead.json");
    std::stringstream skeletonText;
    skeletonText << skeletonFile.rdbuf();
    engine::test::TempAssets assets;
    assets.Write("Skeletons/StickHead.json", skeletonText.str());
    // The mass of 2 decides the speed checked below, 100 / 2 = 50, and zero gravity keeps falling
    // from changing it.
    assets.Write("Shop/Hat/Hat3.json", R"({"name": "LooseHat", "components": [
        {"type": "RigidBody2D", "mass": 2, "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.4, 0.2]}]})");
    SectionSettings::SetCurrentHatActive(HatType::Hat3);
    // A shop whose catalogue knows the worn hat's loose copy.
    engine::SceneObject* shopObject = h.Create("Shop");
    auto* shop = shopObject->AddComponent<ShopPopup>();
    // Two entries, so the right copy has to be picked by type: only the second matches the hat set
    // as worn above.
    for (HatType type : {HatType::Normal, HatType::Hat3}) {
        auto* hat = h.Create("Hat", shopObject->transform())->AddComponent<ShopHatItem>();
        hat->Data.Type = type;
        hat->Data.HatTemplatePath = type == HatType::Normal ? "" : "Shop/Hat/Hat3";
        shop->shopHatItems.push_back(hat);
    }
    h.Create("UIController")->AddComponent<UIController>()->shopPopup = shop;

    StickManPart* head = Part("Head", {-1, 0}, torso);
    engine::SceneObject* face = h.Create("Face", head->transform());
    auto* headSkeleton = face->AddComponent<engine::SkeletonAnimation>();
    headSkeleton->SetSkeletonData("Skeletons/StickHead");
    ASSERT_TRUE(headSkeleton->SetAttachment(StickManPart::HatSlot, "hair/shop/Hat1"));
    head->_skeltonAnimation = headSkeleton;
    head->HatPosition = h.Create("HatPosition", head->transform())->transform();
    head->_isHead = true;
    h.Step();

    // BreakArm works on the arm member, so pointing it at the head makes the helper break the
    // head's joint instead.
    arm = head;
    BreakArm();
    EXPECT_EQ(headSkeleton->AttachmentName(StickManPart::HatSlot), "");
    ASSERT_EQ(head->HatPosition->childCount(), 1);
    engine::SceneObject* hat = head->HatPosition->GetChild(0)->gameObject();
    EXPECT_EQ(hat->name(), "LooseHat");
    EXPECT_NEAR(hat->GetComponent<engine::RigidBody2D>()->velocity().Length(), 50, 0.5f) << "100 N s on 2 kg";
    EXPECT_FALSE(head->_isHead);

    // The joint is gone by now, so the handler is called directly. The head flag was cleared by
    // the first break, and no second hat may appear.
    head->OnJointBreak(nullptr);
    EXPECT_EQ(head->HatPosition->childCount(), 1);
}

}  // namespace
}  // namespace game::test
