/*
 * Checks copying a live object tree and dumping it as JSON. The fixture builds a World in which
 * Squad refers to itself, to its own children and to a sibling named Outside. A copy must redirect
 * the first two kinds to its own objects and leave the third alone, and a dump must write the two
 * sides differently. Fields, lists, records and event handlers all carry such references, so the
 * remapping is tested at several depths.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace engine::test;

namespace {

class TemplateCopy : public testing::Test {
  protected:
    void SetUp() override {
        // "#squad", "#a" and "#b" lie inside the tree that gets copied, "#outside" does not. B
        // starts inactive, so the copy has to carry that state too.
        assets.Write("World.json", R"({
            "name": "World",
            "children": [
                {"name": "Squad", "id": "squad", "transform": {"position": [5, 5], "rotation": 10},
                 "components": [{"type": "Hiker", "target": "#b", "buddy": "#outside:Hiker", "speed": 2,
                                 "route": [{"marker": "#a"}], "friends": ["#squad", "#outside"]},
                                {"type": "Lever", "onPress": ["#b:Beacon.Ping",
                                                              {"handler": "#outside:Beacon.Add", "argument": 4}]}],
                 "children": [
                     {"name": "A", "id": "a", "transform": {"position": [1, 0], "scale": [1, 1, 2]}},
                     {"name": "B", "id": "b", "active": false, "components": [{"type": "Beacon"}]}
                 ]},
                {"name": "Outside", "id": "outside", "components": [{"type": "Hiker"}, {"type": "Beacon"}]}
            ]
        })");
        Templates::Instantiate("World");
        // A faulty reference would log a line with "expected" and leave a null that could pass for
        // a copying mistake later.
        ASSERT_FALSE(h.log().Contains("expected"));
        squad = h.scene().Find("World/Squad");
        outside = h.scene().Find("World/Outside");
        ASSERT_TRUE(squad && outside);
    }
    TempAssets assets;
    Harness h;
    SceneObject* squad = nullptr;
    SceneObject* outside = nullptr;
};

TEST_F(TemplateCopy, InsideReferencesPointIntoTheCopyAndOutsideOnesStayPut) {
    // Copied under the same parent, which is why the local positions can be compared directly
    // below.
    SceneObject* copy = Templates::Instantiate(squad, squad->transform()->parent());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, squad);
    SceneObject* copyA = copy->transform()->Find("A")->gameObject();
    SceneObject* copyB = copy->transform()->Find("B")->gameObject();
    auto* hiker = copy->GetComponent<Hiker>();

    EXPECT_FLOAT_EQ(hiker->speed, 2);
    EXPECT_EQ(hiker->target.get(), copyB);
    EXPECT_EQ(hiker->route[0].marker.get(), copyA);
    EXPECT_EQ(hiker->friends[0].get(), copy);
    EXPECT_EQ(hiker->buddy.get(), outside->GetComponent<Hiker>());
    EXPECT_EQ(hiker->friends[1].get(), outside);
    EXPECT_TRUE(hiker->awoke);
    // Awake recorded this value, so references were already redirected when it ran, not patched
    // afterwards.
    EXPECT_EQ(hiker->targetAtAwake, copyB);
    EXPECT_FALSE(copyB->activeSelf());
    EXPECT_EQ(copyA->transform()->localScale(), (Vec3{1, 1, 2}));
    EXPECT_EQ(copy->transform()->localPosition(), squad->transform()->localPosition());

    // One press reaches both sides: Ping goes to the copy's own B, Add 4 to the shared Outside.
    // Only the copy's lever is pressed, so Outside holds one call and the original's B none.
    copy->GetComponent<Lever>()->onPress.Invoke();
    EXPECT_EQ(copyB->GetComponent<Beacon>()->calls, (std::vector<std::string>{"Ping"}));
    EXPECT_TRUE(squad->transform()->Find("B")->gameObject()->GetComponent<Beacon>()->calls.empty());
    EXPECT_EQ(outside->GetComponent<Beacon>()->calls, (std::vector<std::string>{"Add 4"}));

    // The original is untouched.
    EXPECT_EQ(squad->GetComponent<Hiker>()->target.get(), squad->transform()->Find("B")->gameObject());
}

TEST_F(TemplateCopy, WithoutAParentTheCopyStandsWhereTheOriginalStands) {
    // With no parent to be relative to, the copy must take over the original's world pose; the
    // tolerance allows for rounding in the conversion.
    SceneObject* copy = Templates::Instantiate(squad);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_NEAR(copy->transform()->position().x, squad->transform()->position().x, 1e-4);
    EXPECT_NEAR(copy->transform()->position().y, squad->transform()->position().y, 1e-4);
    EXPECT_NEAR(copy->transform()->rotation(), squad->transform()->rotation(), 1e-4);
}

TEST_F(TemplateCopy, DumpShowsFieldsAndNamesInsideAndOutsideTargets) {
    Json dump = Templates::Dump(*squad);
    EXPECT_EQ(dump["name"], "Squad");
    EXPECT_EQ(dump["id"], "squad");
    const Json& hiker = dump["components"][0];
    EXPECT_EQ(hiker["type"], "Hiker");
    EXPECT_EQ(hiker["speed"], 2.0);
    EXPECT_EQ(hiker["target"], "#b");
    // A target outside the dumped tree is written as "@" with its scene path; one inside keeps the
    // "#id" form.
    EXPECT_EQ(hiker["buddy"], "@World/Outside:Hiker");
    // A handler without an argument is a plain string, one with an argument becomes a record.
    EXPECT_EQ(dump["components"][1]["onPress"],
              Json::parse(R"(["#b:Beacon.Ping", {"handler": "@World/Outside:Beacon.Add", "argument": 4}])"));
    EXPECT_EQ(dump["children"][1]["active"], false);
    EXPECT_EQ(dump["children"][0]["transform"]["position"], Json::array({1.0, 0.0}));
}

}  // namespace
