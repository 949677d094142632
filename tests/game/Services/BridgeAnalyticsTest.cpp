// Analytics events through the bridge: their names, the wait for the analytics service, completion
// tracking for its seven levels.
#include "game/Services/BridgeFixture.h"
#include "game/Utils/PinnedClock.h"

namespace game::test {
namespace {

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
    StartNotReady();
    (bridge->*row.send)(row.level);
    EXPECT_EQ(Lines(row.logLine), 1);
    h.Step(3);
    EXPECT_EQ(Lines(row.event), 0) << "held until the analytics service is ready";

    services->isFirebaseInitialized = true;
    h.Step();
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
    StartNotReady();
    bridge->SendEventToFirebase("Room_Buy_Sofa");
    bridge->SendEventLoadLevel(3);
    h.Step(30);
    bridge->SendEventToFirebase("Room_Buy_Bed");
    h.Step(30);
    const std::vector<std::string> events{"Room_Buy_Sofa", "LevelLoaded_03", "Room_Buy_Bed"};
    EXPECT_TRUE(LinesAmong(events).empty());

    services->isFirebaseInitialized = true;
    h.Step();
    EXPECT_EQ(LinesAmong(events), events);
    h.Step(5);
    EXPECT_EQ(LinesAmong(events), events) << "each sent once";
}

TEST_F(BridgeTest, EventsOfTheFirstFramesWaitForTheServicesStartUp) {
    // Raised before any frame ran: the services start up on the first one and the events follow.
    bridge->SendEventLoadLevel(1);
    ASSERT_FALSE(services->isFirebaseInitialized);
    h.Step();
    EXPECT_EQ(Lines("LevelLoaded_01"), 1);
}

class CompletionTracking : public BridgeTest, public testing::WithParamInterface<int> {};

TEST_P(CompletionTracking, HappensForItsSevenLevelsOnly) {
    const int level = GetParam();
    const bool tracked = level == 5 || level == 10 || level == 35 || level == 50 || level == 100 ||
                         level == 150 || level == 200;
    h.Step();
    bridge->AdvancedTrackingLevelCompleted(level);
    h.Step();
    EXPECT_EQ(h.log().Count("completed on day"), tracked ? 1 : 0);
    EXPECT_EQ(Lines("Logged: Level " + std::to_string(level) + " completed on day 0"), tracked ? 1 : 0);
    EXPECT_EQ(store.HasKey(ServicesManager::kFirstPlayDateKey), tracked);
}

INSTANTIATE_TEST_SUITE_P(Bridge, CompletionTracking,
                         testing::Values(5, 10, 35, 50, 100, 150, 200, 22, 46, 30, 0, 170, 4));

TEST_F(BridgeTest, CompletionDaysCountFromLocalMidnightOfTheFirstTrackedCompletion) {
    PinnedClock clock("UTC-7");
    h.Step();
    clock.SetNow(PinnedClock::Utc(2024, 3, 4, 16, 30, 0));  // 23:30 local
    bridge->AdvancedTrackingLevelCompleted(5);
    h.Step();
    EXPECT_EQ(Lines("Logged: Level 5 completed on day 0"), 1);
    EXPECT_EQ(store.GetString(ServicesManager::kFirstPlayDateKey), "2024-03-04");

    clock.SetNow(PinnedClock::Utc(2024, 3, 4, 17, 15, 0));  // 00:15 local, 45 minutes later
    bridge->AdvancedTrackingLevelCompleted(10);
    h.Step();
    EXPECT_EQ(Lines("Logged: Level 10 completed on day 1"), 1);

    clock.SetNow(PinnedClock::Utc(2024, 3, 6, 16, 59, 0));  // 23:59 local, two calendar days on
    bridge->AdvancedTrackingLevelCompleted(35);
    h.Step();
    EXPECT_EQ(Lines("Logged: Level 35 completed on day 2"), 1);
}

TEST_F(BridgeTest, AnUnreadableFirstPlayDateIsReportedAndCountsAsDayZero) {
    store.SetString(ServicesManager::kFirstPlayDateKey, "04/03/2024");
    h.Step();
    bridge->AdvancedTrackingLevelCompleted(50);
    h.Step();
    EXPECT_EQ(Lines("Logged: Level 50 completed on day 0"), 1);
    EXPECT_TRUE(h.log().Contains("expected a date yyyy-MM-dd"));
}

}  // namespace
}  // namespace game::test
