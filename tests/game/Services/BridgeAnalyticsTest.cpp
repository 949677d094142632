// Analytics events raised while the analytics service starts leave together, on its first ready frame.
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

}  // namespace
}  // namespace game::test
