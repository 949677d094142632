/*
 * Checks what a skeleton component shows: which attachments are drawn, where, and in what colour.
 * Most tests change the animation, attachment, skin or colour of the fixture's arm and then read
 * WorldDrawItems, which is built from the current state on each call. The arm has three slots,
 * body, hand and hat, and the hat starts empty, so two items are the normal count. Unknown names
 * and configuration through a template are covered as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SkeletonFixture.h"
#include "engine/resources/Templates.h"

using namespace engine;
using namespace engine::test;

namespace {

// Finds what a slot shows, or null when it shows nothing. The result points into the given list
// and is void once that list is assigned again.
const SkeletonDrawItem* ItemOfSlot(const std::vector<SkeletonDrawItem>& items, SkeletonAnimation& anim,
                                   const std::string& slot) {
    int index = anim.data()->FindSlot(slot);
    for (const SkeletonDrawItem& item : items)
        if (item.slot == index) return &item;
    return nullptr;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

class SkeletonAnimationTest : public testing::Test {
  protected:
    SkeletonFiles files;
    Harness h{0.125f};
    SkeletonAnimation* anim = AddSkeleton(h, "Test/Arm");
};

TEST_F(SkeletonAnimationTest, DrawItemsFollowTheBonesAndTheObjectInDrawOrder) {
    anim->transform()->SetPosition({10, 0, 0});
    anim->SetAnimation(0, "spin", false);
    h.Advance(1);
    auto items = anim->WorldDrawItems();
    ASSERT_EQ(items.size(), 2u);  // body, hand; the hat slot starts empty
    EXPECT_EQ(items[0].attachment->name, "disc");
    EXPECT_EQ(items[1].attachment->name, "fist");
    ExpectNear(items[0].transform.Apply({0, 0}), {10, 0});
    // The hand sits 1 unit along the arm, which has turned a quarter turn.
    ExpectNear(items[1].transform.Apply({0, 0}), {10, 1});
    // Bone positions are relative to the skeleton, so the object's offset of 10 is missing here
    // although the draw item above includes it.
    ExpectNear(anim->FindBone("hand")->worldPosition(), {0, 1});
}

TEST_F(SkeletonAnimationTest, AttachmentIsSetAndCleared) {
    // Read back without a frame in between: setting an attachment takes effect at once.
    ASSERT_TRUE(anim->SetAttachment("hat", "cap"));
    auto items = anim->WorldDrawItems();
    const SkeletonDrawItem* hat = ItemOfSlot(items, *anim, "hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->attachment->shape, AttachmentShape::RoundedBox);
    ExpectNear(hat->transform.Apply({0, 0}), {0, 0.6f});  // the attachment's offset from its bone
    EXPECT_EQ(anim->AttachmentName("hat"), "cap");

    ASSERT_TRUE(anim->SetAttachment("hat", "crown"));
    // The new list replaces the one that hat points into, so the slot is looked up again from here
    // on.
    items = anim->WorldDrawItems();
    EXPECT_EQ(ItemOfSlot(items, *anim, "hat")->attachment->image, "Sprites/crown");

    // An empty name clears the slot, which then has no draw item at all.
    ASSERT_TRUE(anim->SetAttachment("hat", ""));
    items = anim->WorldDrawItems();
    EXPECT_EQ(ItemOfSlot(items, *anim, "hat"), nullptr);
    EXPECT_EQ(anim->AttachmentName("hat"), "");
}

// "wave" puts "open" in the hand, and "spin" leaves that slot alone. The setup attachment has to
// come back by itself once "wave" is no longer playing, or the hand would stay open.
TEST_F(SkeletonAnimationTest, AnimatedAttachmentReturnsToSetupWhenItsAnimationEnds) {
    anim->SetAnimation(0, "wave", true);
    h.Step();
    EXPECT_EQ(anim->AttachmentName("hand"), "open");
    anim->SetAnimation(0, "spin", false);
    h.Step(2);
    EXPECT_EQ(anim->AttachmentName("hand"), "fist");
}

TEST_F(SkeletonAnimationTest, SkinSwapChangesAttachmentsAndColoursAndFallsBackToTheDefaultSkin) {
    ASSERT_TRUE(anim->SetSkin("red"));
    h.Step();
    EXPECT_EQ(anim->skinName(), "red");
    auto items = anim->WorldDrawItems();
    // The body keeps the default skin's disc, tinted by the red skin's slot colour (grey * red).
    EXPECT_EQ(items[0].attachment->name, "disc");
    // Slot and attachment colours are multiplied per channel: red keeps 128/255 * 1, while green
    // becomes 128/255 * 0.
    EXPECT_NEAR(items[0].fill.r, 128 / 255.f, 1e-3);
    EXPECT_NEAR(items[0].fill.g, 0, 1e-3);
    EXPECT_EQ(items[1].fill, Color(1, 0, 0, 1));  // the red skin's own fist
    ASSERT_TRUE(anim->SetSkin("default"));
    h.Step();
    EXPECT_EQ(anim->WorldDrawItems()[1].fill, Color(0, 0, 1, 1));
}

// Every case uses a name of its own, because a repeated name is not logged again and a shared one
// would leave the second case without its line.
TEST_F(SkeletonAnimationTest, UnknownNamesAreLoggedOnceEachAndChangeNothing) {
    anim->SetAnimation(0, "spin", true);
    anim->SetAttachment("hat", "cap");
    h.Step();
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"jump", [&] { EXPECT_EQ(anim->SetAnimation(0, "jump", true), nullptr); }},
        {"hop", [&] { EXPECT_EQ(anim->AddAnimation(0, "hop", true, 0), nullptr); }},
        {"purple", [&] { EXPECT_FALSE(anim->SetSkin("purple")); }},
        {"tail", [&] { EXPECT_FALSE(anim->SetAttachment("tail", "cap")); }},
        {"helmet", [&] { EXPECT_FALSE(anim->SetAttachment("hat", "helmet")); }},
        {"twirl", [&] { EXPECT_FALSE(anim->SetMix("spin", "twirl", 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.log().Clear();
        // Called twice on purpose: both calls must fail, but just one line may appear.
        c.call();
        c.call();
        auto lines = h.log().Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        // The line has to quote the unknown name and also mention the skeleton, so that the faulty
        // asset can be found.
        EXPECT_NE(lines[0].text.find(std::string("\"") + c.name + "\""), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find("Arm"), std::string::npos) << lines[0].text;
    }
    EXPECT_EQ(anim->CurrentAnimationName(0), "spin");
    EXPECT_EQ(anim->skinName(), "default");
    EXPECT_EQ(anim->AttachmentName("hat"), "cap");
    h.Step();
    // Body, hand and the cap set at the start: the failed calls took nothing away.
    EXPECT_EQ(anim->WorldDrawItems().size(), 3u);
}

TEST_F(SkeletonAnimationTest, TemplateFieldsConfigureIt) {
    files.Write("Test/Late", R"({"name": "Late", "components": [{"type": "SkeletonAnimation",
        "skeletonData": "Test/Arm", "initialSkin": "red", "initialAnimation": "spin", "loop": false,
        "timeScale": 0.5, "color": "#ffffff80", "sortingOrder": 3}]})");
    SceneObject* object = Templates::Instantiate("Test/Late");
    ASSERT_NE(object, nullptr);
    auto* late = object->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(late && late->IsReady());
    EXPECT_EQ(late->skinName(), "red");
    EXPECT_EQ(late->CurrentAnimationName(0), "spin");
    EXPECT_FALSE(late->GetCurrent(0)->loop);
    EXPECT_EQ(late->sortingOrder, 3);
    // At a time scale of 0.5 this plays half of "spin", and half of 90 degrees is 45.
    h.Advance(1);
    EXPECT_NEAR(ArmRotation(*late), 45, 1e-3);  // half speed
    // The alpha 80 is hexadecimal, 128/255 or about 0.502, hence the wider tolerance.
    EXPECT_NEAR(late->WorldDrawItems()[0].fill.a, 0.5f, 1e-2);
}

TEST_F(SkeletonAnimationTest, ColourTintsEveryAttachment) {
    // Read when the draw items are built, so no frame is needed before the check.
    anim->color = Color(1, 1, 1, 0.5f);
    auto items = anim->WorldDrawItems();
    for (const SkeletonDrawItem& item : items) EXPECT_FLOAT_EQ(item.fill.a, 0.5f);
}

}  // namespace
