// A sound repeated with a pause, started only when sound is on as its object first becomes active.
#include "game/Sound/LoopAudio.h"

#include "game/Sound/SoundFixture.h"

namespace game::test {
namespace {

class LoopAudioTest : public SoundTest {
  protected:
    // A saw with its own source; `interval` < 0 keeps the default.
    LoopAudio* Saw(float interval = -1) {
        // Asleep until Awaken, because the loop decides whether to start when it first becomes
        // active, and needs its clip and interval by then.
        engine::SceneObject* object = h.scene().CreateObject("Saw", nullptr, true);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetClip(Clip("saw", 0.5f));
        // Otherwise the source would sound by itself on waking and add a play that is not the
        // loop's.
        source->SetPlayOnAwake(false);
        auto* loop = object->AddComponent<LoopAudio>();
        if (interval >= 0) loop->interval = interval;
        h.scene().Awaken(object);
        return loop;
    }
    std::vector<double> PlayTimes() const {
        std::vector<double> out;
        for (const engine::AudioEvent& e : device.PlaysOf("saw")) out.push_back(e.time);
        return out;
    }
};

class LoopIntervals : public LoopAudioTest, public testing::WithParamInterface<float> {};

TEST_P(LoopIntervals, PlayThenWaitTheClipAndTheInterval) {
    const float interval = GetParam();
    LoopAudio* loop = Saw(interval);
    EXPECT_FLOAT_EQ(loop->interval, interval < 0 ? 2 : interval);
    h.Advance(10);
    const std::vector<double> plays = PlayTimes();
    // The longest gap is 2.5 s by default, so ten seconds hold plays near 0, 2.5, 5 and 7.5; three
    // are enough to compare gaps.
    ASSERT_GE(plays.size(), 3u);
    const double gap = 0.5 + loop->interval;
    // The tolerance is about two frames of 0.05 s, since both the clip's end and the pause are
    // noticed only on a frame.
    for (size_t i = 1; i < plays.size(); ++i) EXPECT_NEAR(plays[i] - plays[i - 1], gap, 0.11) << i;
    EXPECT_TRUE(loop->audioSource) << "took the object's own source";
}

INSTANTIATE_TEST_SUITE_P(Sound, LoopIntervals, testing::Values(-1.f, 0.5f, 0.f), [](const auto& info) {
    // Test names may not hold a dot or a minus, so 0.5 becomes "Interval5Tenths".
    return info.param < 0 ? std::string("DefaultInterval")
                          : "Interval" + std::to_string(int(info.param * 10)) + "Tenths";
});

TEST_F(LoopAudioTest, WithSoundOffAtItsStartItNeverLoopsEvenOnceSoundComesOn) {
    store.SetInt("SoundKey", 0);
    // The manager is needed here only to switch sound back on later.
    Boot();
    Saw();
    h.Advance(1);
    manager->SetSoundEnable(true);
    h.Advance(5);
    EXPECT_TRUE(PlayTimes().empty());
}

TEST_F(LoopAudioTest, ItStopsWithItsObject) {
    LoopAudio* loop = Saw();
    h.Advance(1);
    loop->gameObject()->SetActive(false);
    h.Advance(5);
    // The first play came at the start; the second was due at about 2.5 s, after the object was
    // switched off at 1 s.
    EXPECT_EQ(PlayTimes().size(), 1u);
}

}  // namespace
}  // namespace game::test
