// Every shipped puzzle level can be won the way a player would: grab a body, drag it toward the danger,
// let go, and a joint breaks (or the ragdoll burns) within a few seconds.
#include <gtest/gtest.h>

#include "game/Level/PuzzleLevelFixture.h"
#include "game/Level/ScriptedFling.h"

namespace game::test {
namespace {

struct WinningFling {
    const char* name;
    int level;
    ScriptedFling fling;
};

class WinnableLevel : public PuzzleLevelTest, public testing::WithParamInterface<WinningFling> {};

TEST_P(WinnableLevel, IsWonByAScriptedFling) {
    const WinningFling& row = GetParam();
    LevelContent* level = Load(row.level);
    ASSERT_NE(level, nullptr);
    h.Advance(1);  // the ragdoll settles on its feet
    ASSERT_FALSE(level->IsWin());

    FlingResult result = PlayFling(h, *camera, *level, row.fling);
    ASSERT_TRUE(result.grabbed) << row.fling.grab;
    EXPECT_TRUE(result.won);
    EXPECT_EQ(h.log().Count("Win!"), 1);
}

// clang-format off
const WinningFling kFlings[] = {
    {"Spikes",          1,  {"Ragdoll/Torso", {2.0f, -1.4f}, 0.5f, 0.0f}},
    {"SpikesAbove",     2,  {"Ragdoll/Head", {0.0f, 3.0f}, 0.5f, 0.4f}},
    {"Saw",             3,  {"Ragdoll/Head", {1.0f, 0.8f}, 0.5f, 0.4f}},
    {"Fire",            4,  {"Ragdoll/Head", {1.0f, -0.3f}, 0.5f, 0.4f}},
    {"OverTheWall",     5,  {"Ragdoll/Torso", {2.0f, 0.8f}, 0.5f, 0.4f}},
    {"IntoTheBall",     6,  {"Ragdoll/Torso", {0.0f, 3.0f}, 0.5f, 0.0f}},
    {"SwingTheBall",    6,  {"SpikeBall", {2.0f, 0.8f}, 0.5f, 0.0f}},
    {"UpToThePinned",   7,  {"Ragdoll/Torso", {0.0f, 1.9f}, 0.25f, 0.4f}},
    {"PinnedBallDrops", 7,  {"SpikeBall", {0.0f, -2.5f}, 0.5f, 0.0f}},
    {"Grinder",         8,  {"Ragdoll/Torso", {1.0f, -1.4f}, 0.5f, 0.4f}},
    {"DownTheShaft",    9,  {"Ragdoll/Torso", {1.0f, -2.5f}, 0.5f, 0.4f}},
    {"Everything",      10, {"Ragdoll/Head", {1.0f, -0.3f}, 0.5f, 0.4f}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Levels, WinnableLevel, testing::ValuesIn(kFlings), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + info.param.name;
});

}  // namespace
}  // namespace game::test
