/*
 * Drives audio sources inside a small test scene and checks what they ask of the audio device,
 * which here records events instead of making sound. The fixture installs the recorder as the
 * current device, sources reach it through that shared slot, and stepping the harness moves the
 * game time that decides when a clip is over. Tests then read two views: the event list, which
 * keeps the history of plays and stops, and the voices, which are what is sounding now. Fields
 * have to be set before the object is activated, because activation is what triggers
 * play-on-awake.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/testing/Harness.h"

using namespace engine;
using Kind = AudioEvent::Kind;

namespace {

// At 1000 Hz mono one sample lasts a millisecond, so the length of the silent buffer sets the
// clip's duration: 0.5 s becomes 500 samples.
AudioClipPtr Clip(const std::string& name, float seconds) {
    return std::make_shared<const AudioClip>(name, PcmData{1000, 1, std::vector<int16_t>(seconds * 1000)});
}

int Count(const RecordingAudioDevice& device, Kind kind) {
    return static_cast<int>(
        std::ranges::count_if(device.events(), [kind](const AudioEvent& e) { return e.kind == kind; }));
}

class AudioSourceTest : public testing::Test {
  protected:
    // The current device is shared by the whole process, so it is cleared here to keep one test's
    // recorder from serving the next. This runs before the fixture's members are destroyed, so the
    // harness goes away with the recorder no longer current.
    void TearDown() override { AudioDevice::SetCurrent(nullptr); }

    // A source whose fields are set before it wakes, as a template would set them.
    AudioSource* Source(AudioClipPtr clip, bool playOnAwake, float volume = 1, bool loop = false) {
        SceneObject* o = h.Create("speaker");
        // While the object is inactive the new component does not wake, which leaves time to set
        // the fields. Added to an active object, it would wake with its defaults and the
        // playOnAwake, volume and loop arguments would come too late.
        o->SetActive(false);
        auto* source = o->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetPlayOnAwake(playOnAwake);
        source->SetVolume(volume);
        source->SetLoop(loop);
        // The source wakes here, so with playOnAwake set and a clip given, the play event is
        // already recorded when this helper returns.
        o->SetActive(true);
        return source;
    }

    // Members are built in declaration order, so the scene exists before the recorder is
    // installed. A frame is 0.02 s, which the step counts in the tests rely on.
    Harness h{0.02f};
    RecordingAudioDevice& device = RecordingAudioDevice::Install();
};

}  // namespace

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheSourceSettings) {
    // Ten frames of 0.02 s put the game clock at 0.2 s, so a time stamp that ignored the scene's
    // clock would show up in the last check.
    h.Step(10);
    Source(Clip("Sounds/music", 8), true, 0.4f, true);
    // This source does not play on awake, so the single recorded event must come from the first
    // one.
    Source(Clip("Sounds/quiet", 1), false);
    ASSERT_EQ(device.events().size(), 1u);
    const AudioEvent& e = device.events()[0];
    EXPECT_EQ(e.kind, Kind::Play);
    EXPECT_EQ(e.clip, "Sounds/music");
    EXPECT_FLOAT_EQ(e.volume, 0.4f);
    EXPECT_TRUE(e.loop);
    EXPECT_NEAR(e.time, 0.2, 1e-6) << "recorded at the scene's game time";
}

TEST_F(AudioSourceTest, IsPlayingLastsTheClipLengthInGameTime) {
    AudioSource* source = Source(Clip("Sounds/hit", 0.5f), false);
    EXPECT_FLOAT_EQ(source->clipLength(), 0.5f);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    // 20 frames reach 0.4 s, inside the 0.5 s clip, and 6 more reach 0.52 s, just past it. Neither
    // check sits on the exact end, where rounding in the summed frame times could decide the
    // result.
    h.Step(20);
    EXPECT_TRUE(source->isPlaying());
    h.Step(6);
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(nullptr);
    EXPECT_FLOAT_EQ(source->clipLength(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapAtScaledVolumeAndStopCutsThemAll) {
    AudioSource* source = Source(Clip("Sounds/music", 10), false, 0.5f);
    AudioClipPtr hit = Clip("Sounds/hit", 1);
    source->Play();
    // A one-shot's volume is the source volume times its own scale: 0.5 * 0.5 = 0.25 here, and 0.5
    // for the next call, which uses the default scale of 1.
    source->PlayOneShot(hit, 0.5f);
    source->PlayOneShot(hit);
    // A null clip is ignored, so the voice count stays at three: the main clip and two overlapping
    // hits.
    source->PlayOneShot(nullptr);
    // Asserted rather than expected, because the next lines index into the two plays.
    ASSERT_EQ(device.PlayCount("Sounds/hit"), 2);
    EXPECT_FLOAT_EQ(device.PlaysOf("Sounds/hit")[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(device.PlaysOf("Sounds/hit")[1].volume, 0.5f);
    EXPECT_EQ(device.Voices().size(), 3u);
    source->Stop();
    EXPECT_EQ(Count(device, Kind::Stop), 3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlaying) {
    // With no clip there is nothing for play-on-awake to start, so the one-shot is the source's
    // only sound.
    AudioSource* source = Source(nullptr, true);
    // Scale 2 on a source at volume 1 gives 2, which arrives as 1 because volumes are capped
    // there.
    source->PlayOneShot(Clip("Sounds/coin", 0.3f), 2);
    EXPECT_FLOAT_EQ(device.events().back().volume, 1.f);
    EXPECT_TRUE(source->isPlaying());
    // 16 frames of 0.02 s, just past the 0.3 s clip.
    h.Advance(0.32f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachEverythingItPlays) {
    AudioSource* source = Source(Clip("Sounds/music", 10), true, 1, true);
    source->PlayOneShot(Clip("Sounds/hit", 5), 0.5f);
    // Each voice keeps its own scale when the source volume changes, so the one-shot goes to 0.6 *
    // 0.5 = 0.3 while the main clip takes the full 0.6.
    source->SetVolume(0.6f);
    source->SetMute(true);
    std::vector<VoiceState> voices = device.Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.3f);
    EXPECT_TRUE(voices[0].muted && voices[1].muted);
    // Muting has to cover sounds started later too, not just the voices alive when it was set.
    source->PlayOneShot(Clip("Sounds/hit", 5));
    EXPECT_TRUE(device.events().back().muted) << "a muted source starts its sounds muted";
    EXPECT_TRUE(source->isPlaying()) << "a muted source still plays";
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
    AudioSource* source = Source(Clip("Sounds/music", 1), true);
    h.Advance(0.8f);
    source->Play();
    // 1.6 s have passed in total, more than the 1 s clip, so the source can only still be playing
    // if the second Play began again from the start. The old voice was cut at 0.8 s, which
    // accounts for the one stop event.
    h.Advance(0.8f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(device.PlayCount("Sounds/music"), 2);
    EXPECT_EQ(Count(device, Kind::Stop), 1);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsIt) {
    // A looping clip does not run out, so the stops counted below come from deactivation and
    // destruction.
    AudioSource* source = Source(Clip("Sounds/music", 10), true, 1, true);
    source->gameObject()->SetActive(false);
    EXPECT_EQ(Count(device, Kind::Stop), 1);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_EQ(device.PlayCount("Sounds/music"), 1) << "an inactive source does not play";
    EXPECT_TRUE(h.log().Contains("Play ignored"));

    source->gameObject()->SetActive(true);
    EXPECT_EQ(device.PlayCount("Sounds/music"), 2) << "play-on-awake plays on every activation";
    h.scene().Destroy(source->gameObject());
    // Destruction is carried out during the frame, not inside Destroy, so one step is needed
    // before the second stop can be seen.
    h.Step();
    EXPECT_EQ(Count(device, Kind::Stop), 2);
    EXPECT_TRUE(device.Voices().empty());
}

TEST_F(AudioSourceTest, DisablingTheComponentStopsIt) {
    AudioSource* source = Source(Clip("Sounds/music", 10), true);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Count(device, Kind::Stop), 1);
}

TEST_F(AudioSourceTest, TearingDownTheSceneSilencesItsSources) {
    {
        // A second scene plays through the same current device as the fixture's. Closing the inner
        // scope destroys it, and since no time has passed on the 10 s clip, only the teardown can
        // have ended the voice.
        Harness other;
        SceneObject* o = other.Create("speaker");
        o->AddComponent<AudioSource>()->PlayOneShot(Clip("Sounds/music", 10));
        EXPECT_EQ(device.Voices().size(), 1u);
    }
    EXPECT_TRUE(device.Voices().empty());
}

TEST_F(AudioSourceTest, PausedTimeDoesNotRunTheClipDown) {
    AudioSource* source = Source(Clip("Sounds/music", 1), true);
    h.Advance(0.5f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    h.Advance(3);
    source->UnPause();
    // Played time is now 0.5 + 0.4 = 0.9 s of the 1 s clip; the 3 s spent paused are left out. The
    // next 0.2 s bring it to 1.1 s and end it.
    h.Advance(0.4f);
    EXPECT_TRUE(source->isPlaying());
    h.Advance(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

namespace {

// Collects errors the way the template loader reports them.
class TestReadContext : public ReadContext {
  public:
    std::vector<std::string> errors;
    void Error(const std::string& expected) override { errors.push_back(expected); }
    void PushPath(std::string_view) override {}
    void PopPath() override {}
    void DeferReference(const std::string&, std::function<void(SceneObject*)>) override {}
};

class NoReferences : public WriteContext {
  public:
    std::string ReferenceTo(const SceneObject*, const char*) override { return {}; }
};

}  // namespace

TEST_F(AudioSourceTest, FieldsLoadFromJsonWithTheClipByResourcePath) {
    namespace fs = std::filesystem;
    std::string previousRoot = Resources::AssetsRoot();
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    fs::path root = fs::temp_directory_path() / ("audiosource-" + std::to_string(::getpid()));
    fs::create_directories(root / "Sounds");
    // 4000 mono samples at 8000 Hz last 0.5 s, the length expected once the clip has been loaded
    // by its path.
    ASSERT_TRUE(
        WavFile::Write((root / "Sounds" / "bell.wav").string(), {8000, 1, std::vector<int16_t>(4000)}));
    Resources::SetAssetsRoot(root.string());

    const ComponentType* type = TypeRegistry::Find("AudioSource");
    ASSERT_TRUE(type);
    SceneObject* o = h.Create("speaker");
    // Kept inactive so that the source does not wake before its fields have been read.
    o->SetActive(false);
    auto* source = static_cast<AudioSource*>(TypeRegistry::AddTo(*o, *type));
    TestReadContext ctx;
    Json fields = {
        {"clip", "Sounds/bell"}, {"volume", 0.25}, {"mute", true}, {"loop", true}, {"playOnAwake", false}};
    EXPECT_TRUE(type->ReadObject(source, fields, ctx));
    EXPECT_TRUE(ctx.errors.empty());
    ASSERT_TRUE(source->clip());
    EXPECT_EQ(source->clip()->name(), "Sounds/bell");
    EXPECT_FLOAT_EQ(source->clipLength(), 0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->mute() && source->loop() && !source->playOnAwake());
    NoReferences writer;
    // Writing must give back the same JSON that was read. The volume 0.25 is exact in a float, so
    // the comparison is not upset by rounding.
    EXPECT_EQ(type->WriteObject(source, writer), fields);

    // A number is not a resource path, so the read fails with one error. An explicit null is valid
    // and clears the clip.
    EXPECT_FALSE(type->ReadObject(source, {{"clip", 5}}, ctx));
    EXPECT_EQ(ctx.errors.size(), 1u);
    EXPECT_TRUE(type->ReadObject(source, {{"clip", nullptr}}, ctx));
    EXPECT_FALSE(source->clip());

    // The assets root is process-wide, so later tests need the old one back before this folder is
    // deleted.
    Resources::SetAssetsRoot(previousRoot);
    fs::remove_all(root);
}

TEST_F(AudioSourceTest, AtDebugLevelTheLogSaysWhatWouldBeHeard) {
    AudioSource* music = Source(Clip("Sounds/menu", 8), false, 1, true);
    AudioSource* effects = Source(Clip("Sounds/none", 1), false);
    auto sounds = [&] {
        music->Play();
        effects->PlayOneShot(Clip("Sounds/hit", 0.5f));
        effects->SetMute(true);
        effects->PlayOneShot(Clip("Sounds/pain", 0.5f));
        music->Pause();
        music->UnPause();
        music->Stop();
    };
    sounds();
    EXPECT_FALSE(h.log().Contains("Sounds/")) << "nothing at the default level";

    Log::SetLevel(LogLevel::Debug);
    // The first run left this source muted. Without this reset the first effect would also be
    // logged with the "muted" suffix.
    effects->SetMute(false);
    sounds();
    // The level is shared by the whole process, so it goes back before the checks, which only need
    // the lines already captured.
    Log::SetLevel(LogLevel::Info);
    std::vector<std::string> lines;
    for (const LogLine& line : h.log().Lines()) {
        EXPECT_EQ(line.level, LogLevel::Debug);
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Music Sounds/menu (speaker)", "Sound Sounds/hit (speaker)",
                                        "Sound Sounds/pain (speaker) muted", "Pause Sounds/menu (speaker)",
                                        "Resume Sounds/menu (speaker)", "Stop Sounds/menu (speaker)"}));
}
