// The glass pane: broken by other hazards, never by the ragdoll; its shards go 0.3 s after they appear.
#include "game/Trap/TrapGlass.h"

#include "TrapFixture.h"

namespace game::test {
namespace {

// Drops one tagged box onto a solid pane per row and checks that everything tied to breaking
// happens together or not at all: objects swapped, sound, animation, boom flag and the later
// removal of the shards. The rows differ only in the hitter's tag, so a new tag needs just a new
// row.
struct HitRow {
    const char* tag;
    bool breaks;
};

class TrapGlassTest : public TrapTest, public testing::WithParamInterface<HitRow> {};

TEST_P(TrapGlassTest, BreaksOnlyWhenAHazardHitsIt) {
    Spawn("Level/Window", R"({"name": "Window", "children": [
        {"name": "Glass", "components": [{"type": "BoxCollider2D", "size": [3, 0.2]},
            {"type": "AudioSource", "clip": "Sounds/bang", "playOnAwake": false},
            {"type": "TrapGlass", "Show": ["#shards"], "Hide": ["#pane"], "audioSource": "#glass:AudioSource",
             "amin": "#skin", "animOld": "idle", "animNew": "shot"}],
         "id": "glass",
         "children": [
            {"name": "Pane", "id": "pane"},
            {"name": "Skin", "id": "skin", "components": [{"type": "SkeletonAnimation",
                                                           "skeletonData": "Skeletons/Test"}]},
            {"name": "Shards", "id": "shards", "active": false, "components": [{"type": "Glass"}]}]},
        )" + Part("Hitter", {0, 3}, GetParam().tag) +
                              "]}");
    h.Step();
    // The pane's top is at 0.1 and the 0.4 box centred at 0.2 reaches down to 0, so they overlap
    // by 0.1 and a contact is certain.
    Place("Window/Hitter", {0, 0.2f});
    h.Step(3);

    const bool broken = GetParam().breaks;
    EXPECT_EQ(!Find("Window/Glass/Pane")->activeSelf(), broken);
    // Find also returns inactive objects, so null later on means destroyed and not merely hidden.
    ASSERT_NE(Find("Window/Glass/Shards"), nullptr);
    EXPECT_EQ(Find("Window/Glass/Shards")->activeSelf(), broken);
    EXPECT_EQ(Audio().PlayCount("Sounds/bang"), broken ? 1 : 0);
    EXPECT_EQ(Get<engine::SkeletonAnimation>("Window/Glass/Skin")->CurrentAnimationName(),
              broken ? "shot" : "idle");
    EXPECT_EQ(Get<TrapGlass>("Window/Glass")->boom, !broken);

    // The shards appear within the three frames above, so they are at most 0.26 s old after this
    // wait and at least 0.3 s after the next. In an unbroken pane they stay inactive and are never
    // removed.
    h.Advance(0.2f);
    EXPECT_NE(Find("Window/Glass/Shards"), nullptr);
    h.Advance(0.1f);
    EXPECT_EQ(Find("Window/Glass/Shards") == nullptr, broken) << "shards are gone 0.3 s after they appear";
}

// The tag doubles as the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Tags, TrapGlassTest,
                         testing::Values(HitRow{"Player", false}, HitRow{"Untagged", false},
                                         HitRow{"Trap", true}, HitRow{"Die", true}, HitRow{"Heo", true}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace game::test
