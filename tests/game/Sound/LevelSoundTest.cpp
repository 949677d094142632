// The win and fail jingles of a level.
#include "game/Sound/LevelSound.h"

#include "engine/core/Time.h"
#include "game/Sound/SoundFixture.h"

namespace game::test {
namespace {

// One jingle case: how the level is set up, which call plays it, and the single clip expected
// `delay` seconds later.
struct JingleRow {
    const char* name;
    bool withSecondWin;
    bool CheckSound3;
    void (*play)(LevelSound&);
    const char* clip;
    float delay;
};

void PrintTo(const JingleRow& row, std::ostream* os) {
    *os << row.name;
}

class Jingles : public SoundTest, public testing::WithParamInterface<JingleRow> {
  protected:
    LevelSound* Make(const JingleRow& row) {
        // Created asleep, so the sources, clips and CheckSound3 are all set before the component's
        // Awake sees them.
        engine::SceneObject* object = h.scene().CreateObject("Level", nullptr, true);
        auto* sound = object->AddComponent<LevelSound>();
        sound->audioSource = object->AddComponent<engine::AudioSource>();
        sound->sfxWin = Clip("win", 1);
        // Left null in the other rows, which is what makes PlayWinSound fall back to the first win
        // clip.
        if (row.withSecondWin) sound->sfxWin2 = Clip("win2", 1);
        sound->sfxFail = Clip("fail", 1);
        sound->sfxFail2 = Clip("fail2", 1);
        sound->sfxFail3 = Clip("fail3", 1);
        sound->CheckSound3 = row.CheckSound3;
        h.scene().Awaken(object);
        return sound;
    }
    // Clip names of the Play events alone, in the order the device recorded them.
    std::vector<std::string> Plays() const {
        std::vector<std::string> out;
        for (const engine::AudioEvent& e : device.events())
            if (e.kind == engine::AudioEvent::Kind::Play) out.push_back(e.clip);
        return out;
    }
};

TEST_P(Jingles, PlayTheirOneClipOnTime) {
    const JingleRow& row = GetParam();
    LevelSound* sound = Make(row);
    h.Step();
    // Taken just before the call, so the measured delay leaves out the setup frame.
    const double at = engine::Time::timeAsDouble();
    row.play(*sound);
    h.Advance(1);
    // Comparing the whole list also proves that no other jingle played: with a second win clip,
    // "win" must be absent.
    ASSERT_EQ(Plays(), std::vector<std::string>{row.clip});
    // The fixture steps by 0.05 s, so a start may fall up to a frame late; 0.06 allows that and
    // still tells 0.3 from 0.
    EXPECT_NEAR(device.PlaysOf(row.clip)[0].time - at, row.delay, 0.06);
    // Make sets no second source, so the one found here was added by the component itself, apart
    // from the first.
    if (row.withSecondWin) {
        EXPECT_TRUE(sound->audioSource2);
        EXPECT_NE(sound->audioSource2.get(), sound->audioSource.get());
    }
}

TEST_P(Jingles, AreSilentWithSoundOff) {
    // Stored before the object is made, so the switch is already off whenever the component reads
    // it.
    store.SetInt("SoundKey", 0);
    LevelSound* sound = Make(GetParam());
    h.Step();
    GetParam().play(*sound);
    h.Advance(1);
    EXPECT_TRUE(Plays().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sound, Jingles,
    testing::Values(
        JingleRow{"Win", false, false, [](LevelSound& s) { s.PlayWinSound(); }, "win", 0},
        JingleRow{"SecondWinOnlyAndLate", true, false, [](LevelSound& s) { s.PlayWinSound(); }, "win2", 0.3f},
        JingleRow{"Fail", false, false, [](LevelSound& s) { s.PlayFailSound(); }, "fail", 0},
        JingleRow{"Fail2", false, false, [](LevelSound& s) { s.PlayFailSound2(); }, "fail2", 0},
        JingleRow{"Fail2AsThird", false, true, [](LevelSound& s) { s.PlayFailSound2(); }, "fail3", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The clip is set but audioSource is not, so the call must return quietly instead of using a null
// source.
TEST_F(SoundTest, AJingleWithoutItsSourceIsSkipped) {
    engine::SceneObject* object = h.Create("Level");
    auto* sound = object->AddComponent<LevelSound>();
    sound->sfxWin = Clip("win", 1);
    sound->PlayWinSound();
    h.Advance(1);
    EXPECT_TRUE(device.events().empty());
}

}  // namespace
}  // namespace game::test
