// The bomb dropper: a bomb at once and every 2 s, each gone 3 s after it appears.
#include "game/Trap/SpwanBomb.h"

#include "TrapFixture.h"

namespace game::test {
namespace {

class SpwanBombTest : public TrapTest {};

TEST_F(SpwanBombTest, DropsABombAtOnceAndEveryTwoSecondsEachGoneThreeSecondsLater) {
    assets.Write("Prefabs/TestBomb.json", R"({"name": "TestBomb"})");
    Spawn("Level/Drop", R"({"name": "Drop", "children": [
        {"name": "Dropper", "components": [{"type": "SpwanBomb", "transformSpawn": "#spawn",
                                            "Bomb": "Prefabs/TestBomb"}],
         "children": [{"name": "Spawn", "id": "spawn", "transform": {"position": [1, 5]}}]}]})");
    auto bombs = [&] { return Find("Drop/Dropper/Spawn")->transform()->childCount(); };
    h.Step();
    ASSERT_EQ(bombs(), 1) << "the first one at once";
    EXPECT_EQ(Find("Drop/Dropper/Spawn")->transform()->GetChild(0)->position().xy(), (engine::Vec2{1, 5}));

    // Seconds after the first bomb, and how many are about then.
    const std::pair<float, int> timeline[] = {{1.9f, 1}, {2.1f, 2}, {2.9f, 2}, {3.1f, 1},
                                              {4.1f, 2}, {5.1f, 1}, {6.1f, 2}};
    float now = 0;
    for (auto [at, count] : timeline) {
        h.Advance(at - now);
        now = at;
        EXPECT_EQ(bombs(), count) << "at " << at << " s";
    }
}

}  // namespace
}  // namespace game::test
