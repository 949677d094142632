/*
 * Checks the recording audio device on its own, with a hand-set clock in place of a scene. A test
 * starts clips, moves the clock and asks which voices are still sounding, so exact end times can
 * be tried without stepping frames. The device works out a voice's state from the clock when
 * asked, and its event list grows with plays and with stops that cut a live voice. The last test
 * leaves the fixture and goes through the shared current-device slot instead.
 */
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioDevice.h"

using namespace engine;

namespace {

AudioClipPtr Clip(const std::string& name, float seconds) {
    // At 1000 Hz mono a frame is a millisecond, so 0.2 s gives 200 silent frames.
    int frames = static_cast<int>(seconds * 1000);
    return std::make_shared<const AudioClip>(name, PcmData{1000, 1, std::vector<int16_t>(frames)});
}

class RecordingAudioDeviceTest : public testing::Test {
  protected:
    double now_ = 0;
    // The device calls this function whenever it needs the time, so assigning now_ is enough to
    // move its clock. now_ is declared first and is therefore initialised before the device can
    // read it.
    RecordingAudioDevice device_{[this] { return now_; }};
};

}  // namespace

TEST_F(RecordingAudioDeviceTest, RecordsPlaysWithNameVolumeLoopAndTime) {
    now_ = 1.5;
    device_.Play(Clip("Sounds/hit", 0.2f), {0.25f, false, false});
    now_ = 2;
    device_.Play(Clip("Sounds/music", 4), {1, true, true});
    // Volume 7 is out of range on purpose and is recorded as 1.
    device_.Play(Clip("Sounds/hit", 0.2f), {7, false, false});

    ASSERT_EQ(device_.events().size(), 3u);
    const AudioEvent& first = device_.events()[0];
    EXPECT_EQ(first.kind, AudioEvent::Kind::Play);
    EXPECT_EQ(first.clip, "Sounds/hit");
    EXPECT_FLOAT_EQ(first.volume, 0.25f);
    EXPECT_FALSE(first.loop);
    EXPECT_DOUBLE_EQ(first.time, 1.5);
    const AudioEvent& music = device_.events()[1];
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(music.muted);
    EXPECT_EQ(device_.PlayCount("Sounds/hit"), 2);
    EXPECT_FLOAT_EQ(device_.PlaysOf("Sounds/hit")[1].volume, 1.f) << "volumes are clamped to 0..1";
}

TEST_F(RecordingAudioDeviceTest, IsPlayingFollowsClipLengthUnlessLooping) {
    VoiceId once = device_.Play(Clip("a", 0.5f), {});
    VoiceId looped = device_.Play(Clip("b", 0.5f), {1, true, false});
    struct Case {
        double time;
        bool once;
    };
    // The end is exclusive: a 0.5 s clip still plays at 0.49 and is over at exactly 0.5. The
    // looping voice of the same length plays on even at 30 s.
    for (Case c : {Case{0.0, true}, Case{0.49, true}, Case{0.5, false}, Case{30.0, false}}) {
        now_ = c.time;
        EXPECT_EQ(device_.IsPlaying(once), c.once) << c.time;
        EXPECT_TRUE(device_.IsPlaying(looped)) << c.time;
    }
    ASSERT_EQ(device_.Voices().size(), 1u);
    EXPECT_EQ(device_.Voices()[0].clip, "b");
}

TEST_F(RecordingAudioDeviceTest, StopRecordsOnlyWhatWasStillSounding) {
    VoiceId a = device_.Play(Clip("a", 1), {0.5f, false, false});
    VoiceId b = device_.Play(Clip("b", 3), {});
    now_ = 2;
    device_.Stop(a);  // already over
    device_.Stop(b);
    device_.Stop(b);
    // Two plays and one stop. Stopping a voice that ran out by itself, or one already stopped,
    // adds no event.
    ASSERT_EQ(device_.events().size(), 3u);
    const AudioEvent& stop = device_.events().back();
    EXPECT_EQ(stop.kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(stop.clip, "b");
    EXPECT_DOUBLE_EQ(stop.time, 2);
    EXPECT_FALSE(device_.IsPlaying(b));
    EXPECT_FALSE(device_.IsPlaying(kNoVoice));
    EXPECT_EQ(device_.Play(nullptr, {}), kNoVoice);
}

TEST_F(RecordingAudioDeviceTest, PausedTimeDoesNotCountTowardsTheLength) {
    VoiceId v = device_.Play(Clip("a", 1), {});
    now_ = 0.4;
    device_.Pause(v);
    now_ = 5;
    EXPECT_FALSE(device_.IsPlaying(v));
    EXPECT_TRUE(device_.IsPaused(v));
    // 0.4 s were played before the pause, so 0.6 s remain from the resume at 5, which puts the end
    // at 5.6. A finished voice is neither playing nor paused.
    device_.Resume(v);
    now_ = 5.59;
    EXPECT_TRUE(device_.IsPlaying(v));
    now_ = 5.6;
    EXPECT_FALSE(device_.IsPlaying(v));
    EXPECT_FALSE(device_.IsPaused(v));
}

TEST_F(RecordingAudioDeviceTest, VolumeAndMuteChangesShowInTheVoiceState) {
    VoiceId v = device_.Play(Clip("music", 10), {1, true, false});
    device_.SetVolume(v, 0.3f);
    device_.SetMuted(v, true);
    const VoiceState* state = device_.Find(v);
    ASSERT_TRUE(state);
    EXPECT_FLOAT_EQ(state->volume, 0.3f);
    EXPECT_TRUE(state->muted);
    device_.StopAll();
    // A stopped voice can no longer be found, so a state pointer should be fetched again after a
    // stop rather than kept.
    EXPECT_FALSE(device_.Find(v));
    EXPECT_EQ(device_.events().back().kind, AudioEvent::Kind::Stop);
}

TEST(AudioDeviceCurrent, HandlesOfAReplacedDeviceNameNothingOnTheNewOne) {
    AudioClipPtr clip = Clip("a", 100);
    // The clip is 100 s long and both clocks stand at 0, so a false answer for the old handle
    // cannot come from the clip having ended. Voice ids must differ between devices, or a handle
    // kept across a replacement would control an unrelated sound.
    VoiceId old = RecordingAudioDevice::Install([] { return 0.0; }).Play(clip, {});
    RecordingAudioDevice& fresh = RecordingAudioDevice::Install([] { return 0.0; });
    EXPECT_EQ(&AudioDevice::Current(), &fresh);
    VoiceId now = fresh.Play(clip, {});
    EXPECT_NE(now, old);
    EXPECT_FALSE(fresh.IsPlaying(old));
    AudioDevice::SetCurrent(nullptr);
}
