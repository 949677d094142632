// The music player: tracks from named lists, the 2 s cross-fade, the fade-out stop and the win dip.
#include <cmath>

#include "engine/core/Time.h"
#include "game/Sound/SoundFixture.h"

namespace game::test {
namespace {

using Kind = engine::AudioEvent::Kind;

// Starts each test with trackA just begun, and reads the track, its volume and its plays from the
// music player.
class MusicTest : public SoundTest {
  protected:
    void SetUp() override {
        Boot();
        // Nothing was playing before, so this starts at once with no fade, and the tests can count
        // their times from here.
        manager->PlayBackgroundSound(listA);
    }
    // Plays of music tracks since `since`, as (clip, seconds after since).
    std::vector<std::pair<std::string, float>> TrackPlays(double since) const {
        std::vector<std::pair<std::string, float>> out;
        // The name test leaves out other clips, and the strict comparison leaves out a play made
        // exactly at `since`.
        for (const engine::AudioEvent& e : device.events())
            if (e.kind == Kind::Play && e.time > since && e.clip.starts_with("track"))
                out.emplace_back(e.clip, static_cast<float>(e.time - since));
        return out;
    }
    // An empty name stands for a player without a clip, the state that a finished stop leaves.
    std::string Track() const { return music->clip() ? music->clip()->name() : ""; }

    // Each list holds a single clip, so the random pick from it is certain.
    const SoundManager::ClipList listA{Clip("trackA", 30)};
    const SoundManager::ClipList listB{Clip("trackB", 30)};
    const SoundManager::ClipList listC{Clip("trackC", 30)};
};

TEST_F(MusicTest, TheFirstTrackStartsAtOnceAtFullVolume) {
    EXPECT_EQ(Track(), "trackA");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 1);
}

TEST_F(MusicTest, ATrackChangeFadesOutForOneSecondSwitchesAndFadesInForOne) {
    h.Advance(1);
    manager->PlayBackgroundSound(listB);
    h.Advance(0.5f);
    // Halfway through the one-second fade-out; the tolerance is just over one 0.05 s frame.
    EXPECT_NEAR(music->volume(), 0.5f, 0.06f);
    EXPECT_EQ(Track(), "trackA");
    h.Advance(0.5f);
    EXPECT_EQ(Track(), "trackB");
    EXPECT_TRUE(music->isPlaying());
    // The switch comes at the bottom of the fade, so the new track has had a frame or so to rise
    // at most.
    EXPECT_LE(music->volume(), 0.1f);
    h.Advance(0.5f);
    EXPECT_NEAR(music->volume(), 0.5f, 0.1f);
    // Slightly over half a second, so a fade that ends a frame late is still complete.
    h.Advance(0.55f);
    EXPECT_FLOAT_EQ(music->volume(), 1);
}

TEST_F(MusicTest, TheListAlreadyPlayingStillFadesAndRestartsATrack) {
    h.Advance(5);
    const double since = engine::Time::timeAsDouble();
    manager->PlayBackgroundSound(listA);
    h.Advance(0.5f);
    EXPECT_LT(music->volume(), 0.6f);
    h.Advance(2);
    const auto plays = TrackPlays(since);
    ASSERT_EQ(plays.size(), 1u);
    // One play, a second after the request: the track faded out first and was then restarted,
    // although its list was the current one.
    EXPECT_NEAR(plays[0].second, 1, 0.1f);
}

// Two requests, each a play or a stop, with the second made `secondAt` seconds after the first.
// Times in `plays` also count from the first.
struct SecondRequestRow {
    const char* name;
    bool firstIsStop;
    bool secondIsStop;
    float secondAt;
    bool secondFades;  // false: the track was already gone, so the second request plays at once
    std::vector<std::pair<std::string, float>> plays;  // track plays after the first request
    std::string endTrack;
};

void PrintTo(const SecondRequestRow& row, std::ostream* os) {
    *os << row.name;
}

class SecondRequest : public MusicTest, public testing::WithParamInterface<SecondRequestRow> {};

TEST_P(SecondRequest, CutsTheFirstFadeWhereItStandsAndStartsItsOwnFromFullVolume) {
    const SecondRequestRow& row = GetParam();
    h.Advance(1);
    const double since = engine::Time::timeAsDouble();
    // As the first request, a play asks for listB; as the second it asks for listC, so the track
    // names show which request won.
    row.firstIsStop ? manager->StopMusicSound() : manager->PlayBackgroundSound(listB);
    h.Advance(row.secondAt);
    row.secondIsStop ? manager->StopMusicSound() : manager->PlayBackgroundSound(listC);
    if (row.secondFades) {
        h.Step();
        // One frame of a one-second fade takes off 0.05, giving about 0.95. A fade carried on from
        // where the first was cut would be near 0.5.
        EXPECT_GT(music->volume(), 0.85f) << "a new fade starts from full volume";
    }
    // Longer than the 2 s a whole cross-fade takes, so the second request has finished whichever
    // kind it was.
    h.Advance(3);

    const auto plays = TrackPlays(since);
    ASSERT_EQ(plays.size(), row.plays.size());
    for (size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(plays[i].first, row.plays[i].first) << i;
        EXPECT_NEAR(plays[i].second, row.plays[i].second, 0.1f) << i;
    }
    EXPECT_EQ(Track(), row.endTrack);
    // A track must be sounding just when one is expected at the end; after a stop the player is
    // idle but its volume is back at full.
    EXPECT_EQ(music->isPlaying(), !row.endTrack.empty());
    EXPECT_FLOAT_EQ(music->volume(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Music, SecondRequest,
    testing::Values(
        SecondRequestRow{"PlayDuringAFadeOut", false, false, 0.5f, true, {{"trackC", 1.5f}}, "trackC"},
        SecondRequestRow{
            "PlayDuringAFadeIn", false, false, 1.5f, true, {{"trackB", 1}, {"trackC", 2.5f}}, "trackC"},
        SecondRequestRow{"PlayDuringAStopsFadeOut", true, false, 0.5f, true, {{"trackC", 1.5f}}, "trackC"},
        SecondRequestRow{
            "PlayOnceAStopHasSilencedTheTrack", true, false, 1.5f, false, {{"trackC", 1.5f}}, "trackC"},
        SecondRequestRow{"StopDuringAFadeOut", false, true, 0.5f, true, {}, ""},
        SecondRequestRow{"StopDuringAFadeIn", false, true, 1.5f, true, {{"trackB", 1}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicTest, AfterAStopTheNextTrackStartsAtOnceAtFullVolume) {
    manager->StopMusicSound();
    h.Advance(1.1f);
    EXPECT_EQ(Track(), "");
    EXPECT_FALSE(music->isPlaying());
    h.Advance(1);
    // The stop faded the volume to zero, so it has to be restored, or the next track would start
    // unheard.
    EXPECT_FLOAT_EQ(music->volume(), 1);

    manager->PlayBackgroundSound(listB);
    EXPECT_EQ(Track(), "trackB");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 1);
}

TEST_F(MusicTest, WithMusicOffNoTrackChangesAndTheCurrentOneKeepsPlayingUntilStopped) {
    manager->SetMusicEnable(false);
    manager->PlayBackgroundSound(listB);
    // Longer than a whole cross-fade, so a change that had been started would show by now.
    h.Advance(3);
    EXPECT_EQ(Track(), "trackA");
    EXPECT_FLOAT_EQ(music->volume(), 1);

    // With music off this call acts as a stop, so the track fades for one second and ends.
    manager->UpdateMusicBG();
    h.Advance(1.1f);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(MusicTest, WithMusicOnUpdateMusicBGTurnsToTheMenuMusic) {
    manager->UpdateMusicBG();
    // Just over the 2 s of a cross-fade from trackA to the menu list.
    h.Advance(2.1f);
    EXPECT_EQ(Track(), "home");
}

TEST_F(MusicTest, AnEmptyListChangesNothing) {
    manager->PlayBackgroundSound({});
    h.Advance(1);
    EXPECT_EQ(Track(), "trackA");
    EXPECT_FLOAT_EQ(music->volume(), 1);
}

TEST_F(MusicTest, AWonLevelDipsTheMusicForFourSeconds) {
    // The dip fades down over about two seconds, stays silent until the fourth, and comes back in
    // about one. The track itself is not changed.
    manager->PauseMusicSound();
    h.Advance(1);
    const float halfway = music->volume();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    h.Advance(1.05f);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    // Reaches 3.9 s after the call (1 + 1.05 + 1.85), just short of the end of the silence.
    h.Advance(1.85f);
    EXPECT_FLOAT_EQ(music->volume(), 0) << "silent until 4 s after the call";
    // Now at 4.5 s, partway up again; the next 0.6 s passes 5 s, where the volume is full.
    h.Advance(0.6f);
    EXPECT_GT(music->volume(), 0);
    h.Advance(0.6f);
    EXPECT_FLOAT_EQ(music->volume(), 1);
    EXPECT_EQ(Track(), "trackA");
}

}  // namespace
}  // namespace game::test
