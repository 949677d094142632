// The bomb dropper: a bomb at once and every 2 s, each gone 3 s after it appears.
#include "game/Trap/SpwanBomb.h"

#include "TrapFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/RigidBody2D.h"

namespace game::test {
namespace {

// Steps a scene with one dropper and watches the children of its Spawn object, where live bombs
// are parented. The first test counts them at set times; the second compares a bomb taken back
// from the pool with the look of the same object when it was new. Both run one frame before
// checking, because the first bomb comes in that frame, which is time zero for the later timings.
class SpwanBombTest : public TrapTest {};

TEST_F(SpwanBombTest, DropsABombAtOnceAndEveryTwoSecondsEachGoneThreeSecondsLater) {
    assets.Write("Prefabs/TestBomb.json", R"({"name": "TestBomb"})");
    Spawn("Level/Drop", R"({"name": "Drop", "children": [
        {"name": "Dropper", "components": [{"type": "SpwanBomb", "transformSpawn": "#spawn",
                                            "Bomb": "Prefabs/TestBomb"}],
         "children": [{"name": "Spawn", "id": "spawn", "transform": {"position": [1, 5]}}]}]})");
    // Counts only what is parented to Spawn, so a bomb that is gone must also have left this
    // parent.
    auto bombs = [&] { return Find("Drop/Dropper/Spawn")->transform()->childCount(); };
    h.Step();
    ASSERT_EQ(bombs(), 1) << "the first one at once";
    EXPECT_EQ(Find("Drop/Dropper/Spawn")->transform()->GetChild(0)->position().xy(), (engine::Vec2{1, 5}));

    // Seconds after the first bomb, and how many are about then.
    const std::pair<float, int> timeline[] = {{1.9f, 1}, {2.1f, 2}, {2.9f, 2}, {3.1f, 1},
                                              {4.1f, 2}, {5.1f, 1}, {6.1f, 2}};
    // Bombs come at 0, 2, 4 and 6 s and go from 3 s on, also 2 s apart. At 3.1 s only the 2 s bomb
    // is left; at 4.1 s the 4 s one has joined it. The checks stay 0.1 s, or five frames, away
    // from these moments, so rounding by a frame does no harm.
    float now = 0;
    for (auto [at, count] : timeline) {
        h.Advance(at - now);
        now = at;
        EXPECT_EQ(bombs(), count) << "at " << at << " s";
    }
}

TEST_F(SpwanBombTest, AReusedBombStartsAsTheFirstDidFromTheSpawnPoint) {
    assets.Write("Prefabs/TestBomb.json", R"({"name": "TestBomb",
        "components": [{"type": "RigidBody2D"}, {"type": "CircleCollider2D", "radius": 0.5}],
        "children": [{"name": "Skin", "components": [{"type": "SkeletonAnimation",
                      "skeletonData": "Skeletons/Test", "initialAnimation": "idle"}]}]})");
    Spawn("Level/Drop", R"({"name": "Drop", "children": [
        {"name": "Dropper", "components": [{"type": "SpwanBomb", "transformSpawn": "#spawn",
                                            "Bomb": "Prefabs/TestBomb"}],
         "children": [{"name": "Spawn", "id": "spawn", "transform": {"position": [1, 5]}}]}]})");
    engine::Transform* spawn = Find("Drop/Dropper/Spawn")->transform();
    // A bomb in the frame it appears: where it is, how it moves, how far its fuse animation is.
    struct Fresh {
        engine::Vec2 position;
        float rotation;
        engine::Vec2 velocity;
        float fuseTime;
        bool operator==(const Fresh&) const = default;
    };
    // A fuse time of -1 means no animation is playing, which keeps that case apart from one at its
    // very start.
    auto look = [](engine::SceneObject* bomb) {
        auto* body = bomb->GetComponent<engine::RigidBody2D>();
        auto* skin = bomb->transform()->Find("Skin")->gameObject()->GetComponent<engine::SkeletonAnimation>();
        return Fresh{bomb->transform()->position().xy(), bomb->transform()->rotation(), body->velocity(),
                     skin->GetCurrent(0) ? skin->GetCurrent(0)->trackTime() : -1};
    };
    h.Step();
    ASSERT_EQ(spawn->childCount(), 1);
    engine::SceneObject* first = spawn->GetChild(0)->gameObject();
    const Fresh asNew = look(first);
    EXPECT_EQ(asNew.fuseTime, 0);

    // At 3.5 s the 2 s bomb is still out, so the wait ends with the 4 s bomb, the first that can
    // reuse the object given back at 3 s.
    h.Advance(3.5f);  // the first one has fallen, rolled and gone
    while (spawn->childCount() < 2) h.Step();
    engine::SceneObject* again = spawn->GetChild(spawn->childCount() - 1)->gameObject();
    EXPECT_EQ(again, first) << "the first bomb's memory, back from the pool";
    // The comparison is exact, so any speed, rotation or fuse time left from the first life fails
    // it.
    EXPECT_EQ(look(again), asNew);
}

}  // namespace
}  // namespace game::test
