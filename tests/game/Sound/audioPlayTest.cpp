// A sound set off once by the ragdoll and once by an "Audio" object, through a trigger or a contact.
#include "game/Sound/audioPlay.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTestScene.h"
#include "game/Sound/SoundFixture.h"

namespace game::test {
namespace {

// One row drives both tests below: Build reads trigger, DropAll reads tags, and plays counts only
// while sound is on, since the silent test expects 0 for every row.
struct DropRow {
    const char* name;
    bool trigger;                   // a trigger zone, else a solid floor
    std::vector<const char*> tags;  // of the balls dropped on it, one after another
    int plays;
};

void PrintTo(const DropRow& row, std::ostream* os) {
    *os << row.name;
}

// SoundTest supplies the clips, the device that counts plays and the settings store.
class Drops : public SoundTest, public testing::WithParamInterface<DropRow> {
  protected:
    void Build(bool trigger) {
        physics_test::BoxSpec spec = physics_test::BoxSpec().At({0, 0}).Size({12, 1}).NoBody();
        if (trigger) spec.Trigger();
        engine::SceneObject* zone = physics_test::AddBox(h, "Zone", spec);
        auto* source = zone->AddComponent<engine::AudioSource>();
        // With play on awake off, a play counted by the device can't come from the source merely
        // starting.
        source->SetPlayOnAwake(false);
        source->SetClip(Clip("ding", 0.2f));
        zone->AddComponent<audioPlay>()->audioSource = source;
    }
    void Drop(const char* tag, float x) {
        engine::SceneObject* ball = h.Create(std::string("Ball ") + tag);
        // The ball stays inactive until its tag, place, body and collider are set, so it enters
        // physics complete and the first touch already sees the right tag.
        ball->SetActive(false);
        ball->SetTag(tag);
        ball->transform()->SetPosition({x, 3, 0});
        ball->AddComponent<engine::RigidBody2D>();
        ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        ball->SetActive(true);
        // Time for this ball to fall from y = 3 to the zone, whose top is at 0.5, before the next
        // one is dropped.
        h.Advance(1.5f);
    }
    void DropAll(const DropRow& row) {
        float x = -5;
        // x grows before each drop, so four balls fall at -3.5, -2, -0.5 and 1: all above the 12
        // wide zone, and 1.5 apart so that balls of radius 0.3 don't land on one another.
        for (const char* tag : row.tags) Drop(tag, x += 1.5f);
    }
};

TEST_P(Drops, SoundAtMostOncePerPath) {
    const DropRow& row = GetParam();
    Build(row.trigger);
    DropAll(row);
    EXPECT_EQ(device.PlayCount("ding"), row.plays);
}

TEST_P(Drops, AreSilentWithSoundOff) {
    // The setting is stored before Build, so it is already off when the zone and its source are
    // created.
    store.SetInt("SoundKey", 0);
    Build(GetParam().trigger);
    DropAll(GetParam());
    EXPECT_EQ(device.PlayCount("ding"), 0);
}

// "Both" expects 2 because the two paths are spent separately: the first "Audio" and the first
// "Player" each sound once, and their repeats add nothing. On the floor only "Player" counts, so
// "Audio" gives 0 there.
INSTANTIATE_TEST_SUITE_P(
    Sound, Drops,
    testing::Values(DropRow{"PlayerThroughTrigger", true, {"Player", "Player"}, 1},
                    DropRow{"AudioThroughTrigger", true, {"Audio", "Audio"}, 1},
                    DropRow{"BothThroughTrigger", true, {"Audio", "Player", "Audio", "Player"}, 2},
                    DropRow{"OthersThroughTrigger", true, {"Untagged", "Trap"}, 0},
                    DropRow{"PlayerOnFloor", false, {"Player", "Player"}, 1},
                    DropRow{"AudioOnFloor", false, {"Audio"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
