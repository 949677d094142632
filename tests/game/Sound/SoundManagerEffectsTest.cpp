// The sound and music switches and the effect players.
#include "engine/core/Random.h"
#include "game/Sound/SoundFixture.h"

namespace game::test {
namespace {

using Kind = engine::AudioEvent::Kind;

// One switch reached through plain functions, so the same tests run on sound and on music.
struct SwitchRow {
    const char* key;
    bool (*get)(const SoundManager&);
    void (*set)(SoundManager&, bool);
};

void PrintTo(const SwitchRow& row, std::ostream* os) {
    *os << row.key;
}

class Switches : public SoundTest, public testing::WithParamInterface<SwitchRow> {};

TEST_P(Switches, AreOnWhenNeverStoredAndSavedUnderTheirKeyWhenSet) {
    const SwitchRow& row = GetParam();
    Boot();
    EXPECT_TRUE(row.get(*manager));
    // Reading the default must not write it: the key appears only once the switch is set.
    EXPECT_FALSE(store.HasKey(row.key));

    row.set(*manager, false);
    EXPECT_FALSE(row.get(*manager));
    // The fallback of -1 tells a key that was not saved from a stored 0.
    EXPECT_EQ(store.GetInt(row.key, -1), 0);
    row.set(*manager, true);
    EXPECT_EQ(store.GetInt(row.key, -1), 1);
}

TEST_P(Switches, AreReadFromTheSettingsWhenTheManagerIsCreated) {
    const SwitchRow& row = GetParam();
    // Stored before Boot, as the manager takes its switches from the settings when it is created.
    store.SetInt(row.key, 0);
    Boot();
    EXPECT_FALSE(row.get(*manager));
}

INSTANTIATE_TEST_SUITE_P(
    Sound, Switches,
    testing::Values(SwitchRow{"SoundKey", [](const SoundManager& m) { return m.SoundEnable(); },
                              [](SoundManager& m, bool on) { m.SetSoundEnable(on); }},
                    SwitchRow{"MusicKey", [](const SoundManager& m) { return m.MusicEnable(); },
                              [](SoundManager& m, bool on) { m.SetMusicEnable(on); }}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(SoundTest, OneShotsPlayAtTheEffectVolumeAndOverlap) {
    Boot();
    const engine::AudioClipPtr button = Clip("button", 0.5f);
    manager->PlayAudioClip(button);
    // One 0.05 s frame passes, so the first 0.5 s button is still sounding when the second starts.
    h.Step();
    manager->PlayAudioClip(button);
    manager->BodyHit();
    // Both buttons are listed, so the second play neither cut nor replaced the first.
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"button", "button", "hit"}));
    for (const engine::AudioEvent& play : device.PlaysOf("button")) EXPECT_FLOAT_EQ(play.volume, 1);
}

TEST_F(SoundTest, VoiceLinesAndCriesComeFromTheirLists) {
    Boot();
    manager->Dau();
    manager->PlayWin();
    manager->PlayLoseSpecial();
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"pain", "win", "lose"}));
}

TEST_F(SoundTest, ARandomClipIsDrawnFromTheWholeList) {
    Boot();
    // A fixed seed makes the draws the same on each run, so the counts below cannot fail by
    // chance.
    engine::Random::SetSeed(7);
    manager->listMusicBodyHit = {Clip("a", 0.1f), Clip("b", 0.1f), Clip("c", 0.1f)};
    for (int i = 0; i < 300; ++i) manager->BodyHit();
    // An even draw gives about 100 of each in 300; 60 leaves wide room for chance but catches a
    // clip that is left out or rarely picked.
    for (const char* clip : {"a", "b", "c"}) EXPECT_GT(device.PlayCount(clip), 60) << clip;
    manager->PlayRandomAudioClip({});
    // The 300 events are those of the loop alone, so the call with an empty list added none.
    EXPECT_EQ(device.events().size(), 300u) << "an empty list plays nothing";
}

TEST_F(SoundTest, APageFlipDuringAFlipIsSilent) {
    Boot();
    manager->PlayNextPageLevel();
    // The flip lasts 0.3 s: at 0.2 s it still sounds and a new one is refused, at 0.4 s it is over
    // and the next one plays.
    h.Advance(0.2f);
    manager->PlayNextPageLevel();
    EXPECT_EQ(device.PlayCount("pageflip"), 1);
    h.Advance(0.2f);
    manager->PlayNextPageLevel();
    EXPECT_EQ(device.PlayCount("pageflip"), 2);
}

TEST_F(SoundTest, StopCurrentSoundCutsEveryOneShot) {
    Boot();
    manager->PlayAudioClip(Clip("coin", 2));
    manager->PlayAudioClip(Clip("win", 2));
    // Both clips last 2 s and no time has passed, so only the stop can have ended them.
    manager->StopCurrentSound();
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(SoundTest, SoundOffSilencesTheEffectsAtOnceButNotTheMusic) {
    Boot();
    manager->PlayBackgroundSound(manager->listMusicMainMenu);
    manager->PlayAudioClip(Clip("coin", 2));
    manager->PlayNextPageLevel();
    manager->SetSoundEnable(false);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"home"}));
    // Runs on past the length of both effects; the 30 s music is still the only voice, so nothing
    // cut has come back.
    h.Advance(3);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"home"}));
}

TEST_F(SoundTest, WithSoundOffTheEffectOperationsDoNothingAtAll) {
    store.SetInt("SoundKey", 0);
    Boot();
    // A one-shot started on the effect player itself, which StopCurrentSound must leave alone.
    manager->audioSource->PlayOneShot(Clip("intro", 2));
    // Drops the events of Boot and the intro, so whatever is recorded after this comes from the
    // calls below.
    device.ClearEvents();

    manager->PlayAudioClip(Clip("button", 0.1f));
    manager->PlayRandomAudioClip(manager->listMusicBodyHit);
    manager->BodyHit();
    manager->Dau();
    manager->PlayWin();
    manager->PlayLoseSpecial();
    manager->PlayNextPageLevel();
    manager->StopCurrentSound();
    h.Step();
    EXPECT_TRUE(device.events().empty());
    // Only one frame has passed, so the 2 s intro should still sound unless StopCurrentSound
    // reached it despite sound being off.
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"intro"}));
}

}  // namespace
}  // namespace game::test
