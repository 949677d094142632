// Rewarded advertisements through the bridge: the completion runs once, on the main thread, only when
// the reward is earned; and the bridge's queues take work from any thread.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "game/AdsManager/AdsManager.h"
#include "game/Services/BridgeFixture.h"

namespace game::test {
namespace {

class RewardedAd : public BridgeTest {
  protected:
    RewardedAd() {
        ads = AdsManager::Instance();
        h.Step();
    }
    void Show() {
        bridge->ShowRewardedAd([this] {
            ++completions;
            onMainThread = std::this_thread::get_id() == mainThread;
        });
    }

    AdsManager* ads = nullptr;
    int completions = 0;
    bool onMainThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(RewardedAd, WatchedToTheEndCompletesOnceOnTheMainThread) {
    Show();
    EXPECT_EQ(Lines("Show Rewarded Ad"), 1);
    h.Advance(ads->testAdSeconds - 0.5f);
    ASSERT_TRUE(ads->IsShowingTestAd());
    EXPECT_EQ(completions, 0) << "no reward before the end";

    h.Advance(1);
    EXPECT_FALSE(ads->IsShowingTestAd());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(onMainThread);
    h.Advance(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardedAd, ClosedEarlyNeverCompletes) {
    Show();
    h.Advance(1);
    ASSERT_TRUE(ads->IsShowingTestAd());
    ads->CloseTestAd();
    h.Advance(ads->testAdSeconds + 5);
    EXPECT_EQ(completions, 0);
}

TEST_F(RewardedAd, ARequestWhileOneIsShowingShowsNothingAndPaysNothing) {
    Show();
    h.Advance(1);
    Show();
    h.Advance(ads->testAdSeconds + 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardedAd, ACompletionReportedManyTimesFromOtherThreadsRunsOnceOnTheMainThread) {
    std::function<void()> reported = bridge->CompletionOnMainThread([this] {
        ++completions;
        onMainThread = std::this_thread::get_id() == mainThread;
    });
    std::vector<std::thread> networks;
    for (int i = 0; i < 4; ++i)
        networks.emplace_back([&reported] {
            for (int n = 0; n < 50; ++n) reported();
        });
    for (std::thread& t : networks) t.join();
    EXPECT_EQ(completions, 0) << "not on the reporting thread";
    h.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(onMainThread);
}

TEST_F(BridgeTest, BothQueuesTakeWorkFromAnyThreadWhileTheMainThreadDrainsThem) {
    h.Step();
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::vector<int>> ran(kThreads);
    std::atomic<int> producing{kThreads};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([this, t, &ran, &producing] {
            for (int n = 0; n < kEach; ++n) {
                engine::sdk::MainThreadQueue& queue =
                    n % 2 ? bridge->ExecuteOnMainThread : bridge->LogEventFirebaseOnMainThread;
                queue.Enqueue([t, n, &ran] { ran[t].push_back(n); });
            }
            --producing;
        });
    while (producing > 0) h.Step();
    for (std::thread& t : producers) t.join();
    h.Step();

    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), static_cast<size_t>(kEach)) << "producer " << t;
        std::vector<int> odd, even;
        for (int n : ran[t]) (n % 2 ? odd : even).push_back(n);
        EXPECT_TRUE(std::is_sorted(odd.begin(), odd.end())) << "each queue keeps a producer's order";
        EXPECT_TRUE(std::is_sorted(even.begin(), even.end()));
    }
}

}  // namespace
}  // namespace game::test
