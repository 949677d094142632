/*
 * Checks that a JSON template becomes a tree of scene objects with its fields filled in and
 * references resolved before Awake runs. Most tests write template files, instantiate them and
 * check that the log has no "expected" line, then inspect the result through Hiker, which records
 * in Awake what it could see. Other tests cover nested templates with their own ids, caching,
 * placement under a parent, and inactive or disabled parts.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace engine::test;

namespace {

class TemplateTest : public testing::Test {
  protected:
    void SetUp() override { RegisterNoteLoader(); }
    TempAssets assets;
    Harness h;
};

TEST_F(TemplateTest, ObjectTreeFieldsAndReferencesAreSetBeforeAwake) {
    assets.Write("Notes/hello.txt", "hello there");
    // One Hiker takes most kinds of value a field can have: numbers, text, an enum, vectors, a
    // colour, an asset, references, and lists of these and of records. References point at
    // children listed later in the file.
    assets.Write("Walk.json", R"({
        "name": "Walk", "tag": "Player", "layer": 3,
        "transform": {"position": [1, 2], "rotation": 30, "scale": [2, 2]},
        "components": [{"type": "Hiker", "speed": 4.5, "lives": 7, "brave": true, "label": "lead",
                        "mood": "Angry", "home": [1, 2, 3], "tint": "#ff000080", "numbers": [1, 2, 3],
                        "note": "Notes/hello",
                        "target": "#camp", "buddy": "#camp:Hiker", "friends": ["#camp", null, "#hidden"],
                        "route": [{"at": [1, 1], "wait": 0.5, "marker": "#camp"}, {"at": [2, 0]}]}],
        "children": [
            {"name": "Camp", "id": "camp", "components": [{"type": "Hiker", "mood": 2}]},
            {"name": "Hidden", "id": "hidden", "active": false}
        ]
    })");
    SceneObject* root = Templates::Instantiate("Walk");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(h.log().Contains("expected"));
    SceneObject* camp = root->transform()->Find("Camp")->gameObject();
    SceneObject* hidden = root->transform()->Find("Hidden")->gameObject();
    auto* hiker = root->GetComponent<Hiker>();
    ASSERT_NE(hiker, nullptr);

    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 3);
    // Two numbers are enough for a position or a scale: the missing z becomes 0 here and 1 for the
    // scale below.
    EXPECT_EQ(root->transform()->localPosition(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(root->transform()->localRotation(), 30);
    EXPECT_EQ(root->transform()->localScale(), (Vec3{2, 2, 1}));
    EXPECT_FALSE(hidden->activeSelf());

    EXPECT_FLOAT_EQ(hiker->speed, 4.5f);
    EXPECT_EQ(hiker->lives, 7);
    EXPECT_TRUE(hiker->brave);
    EXPECT_EQ(hiker->label, "lead");
    EXPECT_EQ(hiker->mood, Mood::Angry);
    // The file gives the number 2 here, which picks the third of Calm, Angry and Sleepy.
    EXPECT_EQ(camp->GetComponent<Hiker>()->mood, Mood::Sleepy);
    EXPECT_EQ(hiker->home, (Vec3{1, 2, 3}));
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(hiker->tint.a, 128 / 255.f, 1e-3);
    EXPECT_EQ(hiker->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(hiker->note);
    EXPECT_EQ(hiker->note->text, "hello there");
    EXPECT_EQ(hiker->note.path(), "Notes/hello");

    EXPECT_EQ(hiker->target.get(), camp);
    EXPECT_EQ(hiker->buddy.get(), camp->GetComponent<Hiker>());
    ASSERT_EQ(hiker->friends.size(), 3u);
    EXPECT_EQ(hiker->friends[0].get(), camp);
    // A null entry keeps its place in the list, so the entries after it do not shift.
    EXPECT_EQ(hiker->friends[1].get(), nullptr);
    EXPECT_EQ(hiker->friends[2].get(), hidden);
    ASSERT_EQ(hiker->route.size(), 2u);
    EXPECT_EQ(hiker->route[0].at, (Vec2{1, 1}));
    EXPECT_FLOAT_EQ(hiker->route[0].wait, 0.5f);
    EXPECT_EQ(hiker->route[0].marker.get(), camp);
    // The second route point leaves out wait and marker.
    EXPECT_FLOAT_EQ(hiker->route[1].wait, 0);

    EXPECT_TRUE(hiker->awoke);
    // These copies were taken inside Awake. The checks above would pass even if the fields were
    // filled in later; these would not.
    EXPECT_FLOAT_EQ(hiker->speedAtAwake, 4.5f);
    EXPECT_EQ(hiker->targetAtAwake, camp);
    EXPECT_EQ(hiker->buddyAtAwake, camp->GetComponent<Hiker>());
}

TEST_F(TemplateTest, IdsAreLocalToEachInstanceOfANestedTemplate) {
    // The wheel's "#hub" means the hub in its own file. Cart has an object with the same id, so a
    // shared table of ids would connect the wrong ones.
    assets.Write("Parts/Wheel.json", R"({
        "name": "Wheel",
        "components": [{"type": "Hiker", "label": "wheel", "target": "#hub"}],
        "children": [{"name": "Hub", "id": "hub"}]
    })");
    // Keys beside "template" change that one instance. The components entry for "back" repeats the
    // type Hiker to alter its label, while target is left out and must survive.
    assets.Write("Cart.json", R"({
        "components": [{"type": "Hiker", "target": "#front", "buddy": "#back:Hiker", "friends": ["#hub"]}],
        "children": [
            {"template": "Parts/Wheel", "id": "front", "name": "Front", "transform": {"position": [1, 0]}},
            {"template": "Parts/Wheel", "id": "back", "name": "Back", "active": false,
             "components": [{"type": "Hiker", "label": "rear"}]},
            {"name": "OuterHub", "id": "hub"}
        ]
    })");
    SceneObject* cart = Templates::Instantiate("Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_FALSE(h.log().Contains("expected"));
    SceneObject* front = cart->transform()->Find("Front")->gameObject();
    SceneObject* back = cart->transform()->Find("Back")->gameObject();
    auto* hiker = cart->GetComponent<Hiker>();

    EXPECT_EQ(cart->name(), "Cart") << "a root without a name is named after its file";
    EXPECT_EQ(front->transform()->localPosition(), (Vec3{1, 0, 0}));
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(hiker->target.get(), front);
    EXPECT_EQ(hiker->buddy.get(), back->GetComponent<Hiker>());
    // From Cart's side "#hub" is the object in its own file, not a hub inside either wheel.
    EXPECT_EQ(hiker->friends[0].get(), cart->transform()->Find("OuterHub")->gameObject());
    // Each wheel points at its own hub; the override replaced one field and kept the rest.
    EXPECT_EQ(front->GetComponent<Hiker>()->target.get(), front->transform()->Find("Hub")->gameObject());
    EXPECT_EQ(back->GetComponent<Hiker>()->target.get(), back->transform()->Find("Hub")->gameObject());
    EXPECT_EQ(front->GetComponent<Hiker>()->label, "wheel");
    EXPECT_EQ(back->GetComponent<Hiker>()->label, "rear");
    // The override was merged into the wheel's Hiker rather than added as a second one.
    EXPECT_EQ(back->GetComponents<Hiker>().size(), 1u);
}

TEST_F(TemplateTest, APathAfterTheIdReachesIntoANestedTemplate) {
    assets.Write("Parts/Wheel.json", R"({"name": "Wheel", "children": [{"name": "Hub", "id": "hub",
        "children": [{"name": "Bolt", "components": [{"type": "Hiker", "label": "bolt"}]}]}]})");
    // "front" is an id known to Cart; what follows the slash goes down by object name, so Hub here
    // is the name and not the wheel's private id "hub".
    assets.Write("Cart.json", R"({
        "components": [{"type": "Hiker", "target": "#front/Hub/Bolt", "buddy": "#front/Hub/Bolt:Hiker"}],
        "children": [{"template": "Parts/Wheel", "id": "front", "name": "Front"}]
    })");
    SceneObject* cart = Templates::Instantiate("Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_FALSE(h.log().Contains("expected"));
    SceneObject* bolt = cart->transform()->Find("Front/Hub/Bolt")->gameObject();
    EXPECT_EQ(cart->GetComponent<Hiker>()->target.get(), bolt);
    EXPECT_EQ(cart->GetComponent<Hiker>()->buddy.get(), bolt->GetComponent<Hiker>());
}

TEST_F(TemplateTest, CachedTemplateBuildsWithoutReadingTheFileAgain) {
    assets.Write("Box.json", R"({"components": [{"type": "Hiker", "speed": 2}]})");
    SceneObject* first = Templates::Instantiate("Box");
    // Changed on disk only to show which version gets used: the second instance still has speed 2.
    assets.Write("Box.json", R"({"components": [{"type": "Hiker", "speed": 9}]})");
    SceneObject* second = Templates::Instantiate("Box");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(second->GetComponent<Hiker>()->speed, 2);
    // Both calls share one loaded template, not two equal ones.
    EXPECT_EQ(Templates::Load("Box").get(), Templates::Load("Box").get());

    // Dropping the cache also drops templates, so the next call reads the new file and gets 9.
    Resources::ClearCache();
    EXPECT_FLOAT_EQ(Templates::Instantiate("Box")->GetComponent<Hiker>()->speed, 9);
}

TEST_F(TemplateTest, PositionAndRotationAreWorldValuesUnderTheParent) {
    assets.Write("Dot.json", R"({"transform": {"position": [5, 5]}})");
    SceneObject* parent = h.Create("Parent");
    // The parent is moved and turned so that world and local values differ: a world rotation of 45
    // under a parent at 90 needs a local one of -45.
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(90);
    // The pose given here replaces the template's own [5, 5].
    SceneObject* dot = Templates::Instantiate("Dot", {1, 2, 0}, 45, parent->transform());
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->transform()->parent(), parent->transform());
    EXPECT_NEAR(dot->transform()->position().x, 1, 1e-4);
    EXPECT_NEAR(dot->transform()->position().y, 2, 1e-4);
    EXPECT_NEAR(dot->transform()->rotation(), 45, 1e-4);

    // Without a pose argument the template's own position applies, relative to the parent.
    SceneObject* local = Templates::Instantiate("Dot", parent->transform());
    EXPECT_EQ(local->transform()->localPosition(), (Vec3{5, 5, 0}));
}

TEST_F(TemplateTest, InstanceUnderAnInactiveParentWakesWhenTheParentDoes) {
    assets.Write("Sleeper.json", R"({"components": [{"type": "Hiker", "speed": 3}]})");
    SceneObject* parent = h.Create("Parent");
    parent->SetActive(false);
    SceneObject* sleeper = Templates::Instantiate("Sleeper", parent->transform());
    auto* hiker = sleeper->GetComponent<Hiker>();
    EXPECT_FALSE(hiker->awoke);
    // Awake runs within this call, since the check follows without a Step.
    parent->SetActive(true);
    EXPECT_TRUE(hiker->awoke);
    // The field values were stored at build time and waited for the delayed Awake.
    EXPECT_FLOAT_EQ(hiker->speedAtAwake, 3);
}

TEST_F(TemplateTest, DisabledComponentIsAwokenButNotEnabled) {
    assets.Write("Off.json", R"({"components": [{"type": "Hiker", "enabled": false}]})");
    auto* hiker = Templates::Instantiate("Off")->GetComponent<Hiker>();
    // Being disabled holds back enabling only; Awake depends on the object being active.
    EXPECT_TRUE(hiker->awoke);
    EXPECT_FALSE(hiker->enabled());
}

}  // namespace
