// A level's proof is its stored fling as stored: the checker fails the level when that fling no longer
// wins, or wins at another moment than the one stored, instead of quietly finding some other winner. Only
// a run that saves (the search is on) may replace the proof.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tools/levelcheck/LevelChecker.h"
#include "tools/levelcheck/LevelWorld.h"

namespace game::test {
namespace {

struct ProofCase {
    const char* name;
    float breakShiftFrames;  // added to the stored break time
    bool aimAway;            // the finger drags him away from every hazard instead
    bool search;
    bool won;
    const char* stale;  // part of the reason given, or "" for a sound proof
};

class StoredProof : public testing::TestWithParam<ProofCase> {};

TEST_P(StoredProof, HoldsOnlyAsStored) {
    const ProofCase& c = GetParam();
    auto book = WinningFlings::Load();
    ASSERT_NE(book, nullptr);
    const WinningFling* stored = book->Find(1);
    ASSERT_NE(stored, nullptr);
    WinningFling known = *stored;
    known.breakAt += c.breakShiftFrames * levelcheck::LevelWorld::FrameTime;
    if (c.aimAway) known.path = {{known.press.x, known.press.y + 0.3f}};

    levelcheck::CheckSettings settings;
    settings.nudges = false;
    settings.search = c.search;
    settings.maxTries = 0;  // a search, when on, only replays what it is given
    engine::Log::SetQuiet(true);
    const levelcheck::LevelReport report = levelcheck::LevelChecker(settings).Check(1, &known);
    engine::Log::SetQuiet(false);

    EXPECT_EQ(report.won, c.won);
    EXPECT_EQ(report.tries, 1) << "the stored fling alone is played";
    EXPECT_NE(report.stale.find(c.stale), std::string::npos) << report.stale;
    EXPECT_EQ(report.stale.empty(), *c.stale == '\0') << report.stale;
    if (c.won) {
        EXPECT_NEAR(report.fling.breakAt, stored->breakAt, 0.5f * levelcheck::LevelWorld::FrameTime);
    }
}

// clang-format off
const ProofCase kCases[] = {
    {"AsStored",                   0,  false, false, true,  ""},
    {"TwoFramesOffStillHolds",     2,  false, false, true,  ""},
    {"TwoFramesEarlyStillHolds",  -2,  false, false, true,  ""},
    {"ThreeFramesOffIsStale",      3,  false, false, false, "breaks at"},
    {"AFlingThatLosesIsStale",     0,  true,  false, false, "does not win"},
    {"SavingKeepsItWithItsBreak",  9,  false, true,  true,  "breaks at"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Level1, StoredProof, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
