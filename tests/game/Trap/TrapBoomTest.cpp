// The bomb: its blast objects on every touch of the ragdoll, its bang and animation only on the first.
#include "game/Trap/TrapBoom.h"

#include "TrapFixture.h"

namespace game::test {
namespace {

// Builds a bomb at the origin, moves small bodies in and out of its trigger, then reads the effect
// objects, the skin's animation, the play count and the boom flag. SpawnBomb has to run first,
// since the helpers look objects up by path and use the result without a null check. The boom flag
// is true while the one-time sound and animation are still to come, and false once they have
// played.
class TrapBoomTest : public TrapTest {
  protected:
    // A bomb with (or without) an audio source on its own object, and a part waiting beside it.
    void SpawnBomb(bool withAudioSource) {
        // The snippet carries its own trailing comma, so leaving it out still gives a valid
        // component list.
        std::string audio =
            withAudioSource ? R"({"type": "AudioSource", "clip": "Sounds/bang", "playOnAwake": false},)" : "";
        Spawn("Level/Boom", R"({"name": "Boom", "children": [
            {"name": "Bomb", "components": [{"type": "CircleCollider2D", "radius": 0.5, "isTrigger": true},
                )" + audio + R"(
                {"type": "TrapBoom", "BoomFxShow": ["#blast", "#smoke"], "BoomFxHide": "#body",
                 "amin": "#skin", "animOld": "idle", "animNew": "shot"}],
             "children": [
                {"name": "Skin", "id": "skin", "components": [{"type": "SkeletonAnimation",
                                                               "skeletonData": "Skeletons/Test"}]},
                {"name": "Body", "id": "body"},
                {"name": "Blast", "id": "blast", "active": false},
                {"name": "Smoke", "id": "smoke", "active": false}]},
            )" + Part("Leg", {5, 0}) +
                                "," + Part("Crate", {5, 2}, "Untagged") + "]}");
        h.Step();
    }
    bool Active(const std::string& name) { return Find("Boom/Bomb/" + name)->activeSelf(); }
    std::string Animation() {
        return Get<engine::SkeletonAnimation>("Boom/Bomb/Skin")->CurrentAnimationName();
    }
    TrapBoom* Bomb() { return Get<TrapBoom>("Boom/Bomb"); }
    void Touch(const std::string& who) {
        // A body follows its object only at a physics step, so frames run after each move. The
        // trip back out makes the next Touch a new entry instead of a stay inside the trigger.
        Place("Boom/" + who, {0, 0});
        h.Step(3);
        Place("Boom/" + who, {5, 0});
        h.Step(3);
    }
    // Restores the three objects but not the boom flag, so the bomb still counts as having gone
    // off.
    void ResetEffects() {
        Find("Boom/Bomb/Blast")->SetActive(false);
        Find("Boom/Bomb/Smoke")->SetActive(false);
        Find("Boom/Bomb/Body")->SetActive(true);
    }
};

TEST_F(TrapBoomTest, TheFirstTouchBangsAndEveryTouchShowsTheBlastAgain) {
    SpawnBomb(true);
    EXPECT_EQ(Animation(), "idle");
    Touch("Crate");
    EXPECT_FALSE(Active("Blast")) << "only the ragdoll sets it off";
    EXPECT_TRUE(Bomb()->boom);

    Touch("Leg");
    EXPECT_TRUE(Active("Blast"));
    EXPECT_TRUE(Active("Smoke"));
    EXPECT_FALSE(Active("Body"));
    EXPECT_EQ(Animation(), "shot");
    EXPECT_EQ(Audio().PlayCount("Sounds/bang"), 1);
    EXPECT_FALSE(Bomb()->boom);

    ResetEffects();
    // Set back by hand, because with "shot" still in place a wrongly repeated animation could not
    // be told from the old one.
    Get<engine::SkeletonAnimation>("Boom/Bomb/Skin")->SetAnimation(0, "idle", true);
    Touch("Leg");
    EXPECT_TRUE(Active("Blast")) << "the lists play again";
    EXPECT_TRUE(Active("Smoke"));
    EXPECT_FALSE(Active("Body"));
    EXPECT_EQ(Animation(), "idle") << "the animation does not";
    EXPECT_EQ(Audio().PlayCount("Sounds/bang"), 1) << "nor the sound";
}

TEST_F(TrapBoomTest, WithoutAnAudioSourceOnlyTheListsPlay) {
    // Without the source the touch skips the animation as well as the sound, and boom stays true.
    SpawnBomb(false);
    Touch("Leg");
    EXPECT_TRUE(Active("Blast"));
    EXPECT_FALSE(Active("Body"));
    EXPECT_EQ(Animation(), "idle");
    EXPECT_TRUE(Bomb()->boom) << "the one-shot step is still to come";
}

}  // namespace
}  // namespace game::test
