// Objects and levels mute their own sources while sound is off.
#include "game/Sound/MuteSound.h"

#include "game/GameController/GameSceneFixture.h"
#include "game/Sound/SoundFixture.h"

namespace game::test {
namespace {

TEST_F(SoundTest, MuteSoundFollowsTheSwitchEachTimeItsObjectIsEnabled) {
    Boot();
    engine::SceneObject* fan = h.scene().CreateObject("Fan", nullptr, true);
    auto* hum = fan->AddComponent<engine::AudioSource>();
    auto* click = fan->AddComponent<engine::AudioSource>();
    fan->AddComponent<MuteSound>();
    manager->SetSoundEnable(false);
    h.scene().Awaken(fan);
    EXPECT_TRUE(hum->mute());
    EXPECT_TRUE(click->mute());

    fan->SetActive(false);
    manager->SetSoundEnable(true);
    fan->SetActive(true);
    EXPECT_FALSE(hum->mute());
    EXPECT_FALSE(click->mute());
}

// The whole game scene with the sound manager: a level loaded after sound was switched off is muted,
// sources of inactive objects included.
class NewLevel : public GameSceneTest {};

TEST_F(NewLevel, LoadedAfterSoundWasSwitchedOffIsMutedInactiveSourcesToo) {
    WriteLevel(1, R"(, {"name": "Saw", "components": [{"type": "AudioSource"}]},
                      {"name": "Later", "active": false, "components": [{"type": "AudioSource"}]})");
    Boot();
    engine::SceneObject* object = h.Create("SoundManager");
    auto* manager = object->AddComponent<SoundManager>();
    manager->SetSoundEnable(false);
    controller->LoadLevel(1);
    h.Step();  // the level the first start loaded goes at the end of this frame
    for (const char* name : {"Levels/lv1/Saw", "Levels/lv1/Later"})
        EXPECT_TRUE(Find(name)->GetComponent<engine::AudioSource>()->mute()) << name;

    manager->SetSoundEnable(true);
    controller->LoadLevel(1);
    h.Step();
    for (const char* name : {"Levels/lv1/Saw", "Levels/lv1/Later"})
        EXPECT_FALSE(Find(name)->GetComponent<engine::AudioSource>()->mute()) << name;
    EXPECT_EQ(store.GetInt("SoundKey", -1), 1);
}

}  // namespace
}  // namespace game::test
