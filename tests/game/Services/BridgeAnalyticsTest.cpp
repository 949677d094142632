// Analytics events through the bridge: their names, the wait for the analytics service, completion
// tracking for its seven levels.
#include <algorithm>

#include "game/Services/BridgeFixture.h"

namespace game::test {
namespace {

// Analytics that takes a while to start, so events raised meanwhile must wait.
engine::sdk::Sandbox SlowAnalytics() {
    engine::sdk::Sandbox s = QuickSandbox();
    s.dependencySeconds = 2;
    return s;
}

struct LevelEventRow {
    const char* name;
    void (Bridge::*send)(int);
    int level;
    const char* logLine;
    const char* event;
};

void PrintTo(const LevelEventRow& row, std::ostream* os) {
    *os << row.name;
}

class LevelEvents : public BridgeTest, public testing::WithParamInterface<LevelEventRow> {};

TEST_P(LevelEvents, CarryTheLevelNumberWithAtLeastTwoDigits) {
    const LevelEventRow& row = GetParam();
    Boot(SlowAnalytics());
    (bridge->*row.send)(row.level);
    EXPECT_EQ(Lines(row.logLine), 1);
    services->Advance(1);
    EXPECT_TRUE(Sent({row.event}).empty()) << "held until the analytics service is ready";

    ASSERT_TRUE(services->harness->RunUntil([&] { return AnalyticsReady(); }, 3));
    services->Step();
    EXPECT_EQ(Sent({row.event}), std::vector<std::string>{row.event});
    EXPECT_EQ(Lines(row.event), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Bridge, LevelEvents,
    testing::Values(
        LevelEventRow{"Load7", &Bridge::SendEventLoadLevel, 7, "Load Level 07", "LevelLoaded_07"},
        LevelEventRow{"Load12", &Bridge::SendEventLoadLevel, 12, "Load Level 12", "LevelLoaded_12"},
        LevelEventRow{"Load105", &Bridge::SendEventLoadLevel, 105, "Load Level 105", "LevelLoaded_105"},
        LevelEventRow{"Hint3", &Bridge::SendEventShowHint, 3, "Hint Level 03", "Hint_03"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BridgeTest, EventsQueuedBeforeTheServiceIsReadyAreAllSentInOrderOnItsFirstReadyFrame) {
    Boot(SlowAnalytics());
    bridge->SendEventToFirebase("Room_Buy_Sofa");
    bridge->SendEventLoadLevel(3);
    services->Advance(1);
    bridge->SendEventToFirebase("Room_Buy_Bed");
    const std::vector<std::string> events{"Room_Buy_Sofa", "LevelLoaded_03", "Room_Buy_Bed"};
    // The readiness may come after the bridge's step of its frame; then the next frame sends.
    int readyFramesWithoutEvents = 0;
    ASSERT_TRUE(services->harness->RunUntil(
        [&] {
            const bool sent = !Sent(events).empty();
            if (!AnalyticsReady()) {
                EXPECT_FALSE(sent) << "nothing before the service reports ready";
            }
            if (AnalyticsReady() && !sent) ++readyFramesWithoutEvents;
            return sent;
        },
        3));
    EXPECT_LE(readyFramesWithoutEvents, 1);
    EXPECT_EQ(Sent(events), events);
    std::vector<double> times;
    for (const auto& line : services->Events())
        if (std::find(events.begin(), events.end(), line.value("name", "")) != events.end())
            times.push_back(line.value("t", -1.0));
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times.front(), times.back()) << "all in the same frame";
    services->Step(5);
    EXPECT_EQ(Sent(events), events) << "each sent once";
}

class CompletionTracking : public BridgeTest, public testing::WithParamInterface<int> {};

TEST_P(CompletionTracking, HappensForItsSevenLevelsOnly) {
    const int level = GetParam();
    const bool tracked = level == 5 || level == 10 || level == 35 || level == 50 || level == 100 ||
                         level == 150 || level == 200;
    Boot();
    ASSERT_TRUE(services->harness->RunUntil([&] { return AnalyticsReady(); }, 1));
    bridge->AdvancedTrackingLevelCompleted(level);
    services->Step(2);

    std::vector<std::string> completions;
    for (const std::string& name : Sent())
        if (name.starts_with("completed_level_")) completions.push_back(name);
    if (tracked)
        EXPECT_EQ(completions, std::vector<std::string>{"completed_level_" + std::to_string(level)});
    else
        EXPECT_TRUE(completions.empty());
}

INSTANTIATE_TEST_SUITE_P(Bridge, CompletionTracking,
                         testing::Values(5, 10, 35, 50, 100, 150, 200, 22, 46, 30, 0, 4, 170));

}  // namespace
}  // namespace game::test
