// Every shipped puzzle level can be won the way a player would: grab a body, drag it toward the danger,
// let go, and a joint breaks (or the ragdoll burns) within a few seconds.
#include <gtest/gtest.h>

#include <vector>

#include "game/Level/PuzzleLevelFixture.h"
#include "tools/levelcheck/FlingPlayer.h"

namespace game::test {
namespace {

struct WinningFling {
    const char* name;
    int level;
    const char* grab;
    std::vector<engine::Vec2> way;  // the finger's way after the press, at an even pace
    float seconds;
    float hold;
};

class WinnableLevel : public PuzzleLevelTest, public testing::WithParamInterface<WinningFling> {};

TEST_P(WinnableLevel, IsWonByAScriptedFling) {
    const WinningFling& row = GetParam();
    LevelContent* level = Load(row.level);
    ASSERT_NE(level, nullptr);
    h.Advance(1);  // the ragdoll settles on its feet
    ASSERT_FALSE(level->IsWin());

    const levelcheck::Fling fling{row.grab, row.way, 0, row.seconds, row.hold, ""};
    levelcheck::FlingOutcome result = levelcheck::FlingPlayer(4).Play(h, *camera, *level, fling);
    ASSERT_TRUE(result.grabbed) << row.grab;
    EXPECT_TRUE(result.won);
    EXPECT_EQ(h.log().Count("Win!"), 1);
}

// clang-format off
const WinningFling kFlings[] = {
    {"IntoTheSpikes",      1,  "Ragdoll/Torso", {{2.0f, -2.0f}}, 0.3f, 0.4f},
    {"UpIntoTheSpikes",    2,  "Ragdoll/Torso", {{1.5f, 3.0f}}, 0.3f, 0.4f},
    {"ThroughTheSaw",      3,  "Ragdoll/Head", {{2.0f, 2.0f}}, 0.3f, 0.4f},
    {"IntoTheFire",        4,  "Ragdoll/Head", {{1.0f, -0.3f}}, 0.5f, 0.4f},
    {"OverTheWall",        5,  "Ragdoll/Torso", {{1.5f, 3.2f}}, 0.5f, 0.0f},
    {"SwingTheBall",       6,  "SpikeBall", {{1.0f, 1.5f}, {-0.2f, -2.0f}}, 0.6f, 0.3f},
    {"UpToThePinnedBall",  7,  "Ragdoll/Torso", {{0.0f, 3.0f}}, 0.3f, 0.0f},
    {"PullThePinnedBall",  7,  "SpikeBall", {{0.0f, -1.0f}}, 0.7f, 0.0f},
    {"IntoTheGrinder",     8,  "Ragdoll/Torso", {{1.0f, -1.4f}}, 0.5f, 0.4f},
    {"DownTheShaft",       9,  "Ragdoll/Torso", {{2.0f, -2.0f}}, 0.3f, 0.4f},
    {"AtTheFire",          10, "Ragdoll/Torso", {{2.0f, -0.5f}}, 0.3f, 0.4f},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Levels, WinnableLevel, testing::ValuesIn(kFlings), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + info.param.name;
});

}  // namespace
}  // namespace game::test
