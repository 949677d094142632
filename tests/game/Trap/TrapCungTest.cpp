// The bow's firing cycle: the nocked arrow is hidden for the shot and back when it ends; a new cycle
// every `duration` seconds.
#include "game/Trap/TrapCung.h"

#include <vector>

#include "TrapFixture.h"

namespace game::test {
namespace {

class TrapCungTest : public TrapTest {
  protected:
    void SpawnBow(float duration) {
        Spawn("Level/Bow", R"({"name": "Bow", "components": [{"type": "TrapCung", "anim": "#skin",
                "amin": "shot", "Cung": "#arrow", "duration": )" +
                               std::to_string(duration) + R"(}],
            "children": [
                {"name": "Skin", "id": "skin", "components": [{"type": "SkeletonAnimation",
                                                               "skeletonData": "Skeletons/Test"}]},
                {"name": "Arrow", "id": "arrow"}]})");
    }
    bool ArrowShown() { return Find("Bow/Arrow")->activeSelf(); }
    engine::TrackEntryPtr Shot() { return Get<engine::SkeletonAnimation>("Bow/Skin")->GetCurrent(0); }
};

TEST_F(TrapCungTest, TheArrowComesBackWhenTheShotEndsAndGoesAtTheNextCycle) {
    SpawnBow(2);
    h.Step();
    EXPECT_FALSE(ArrowShown());
    ASSERT_TRUE(Shot());
    EXPECT_EQ(Shot()->animationName(), "shot");
    EXPECT_FALSE(Shot()->loop);

    h.Advance(0.4f);
    EXPECT_FALSE(ArrowShown()) << "the shot (0.5 s) is still on";
    h.Advance(0.2f);
    EXPECT_TRUE(ArrowShown());
    h.Advance(1.3f);
    EXPECT_TRUE(ArrowShown()) << "1.9 s";
    h.Advance(0.2f);
    EXPECT_FALSE(ArrowShown()) << "2.1 s: the second cycle";
    h.Advance(0.5f);
    EXPECT_TRUE(ArrowShown());
}

TEST_F(TrapCungTest, WithDurationZeroTheCycleRestartsEveryFrame) {
    SpawnBow(0);
    h.Step();
    std::vector<engine::TrackEntryPtr> shots;   // kept, so no two can share an address
    for (int frame = 0; frame < 50; ++frame) {  // a second: twice the shot's length
        if (shots.empty() || shots.back() != Shot()) shots.push_back(Shot());
        EXPECT_FALSE(ArrowShown()) << "frame " << frame;
        EXPECT_LT(Shot()->trackTime(), 0.05f) << "frame " << frame;
        h.Step();
    }
    EXPECT_EQ(shots.size(), 50u) << "a fresh shot every frame";
}

}  // namespace
}  // namespace game::test
