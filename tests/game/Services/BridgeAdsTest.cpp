// Rewarded advertisements through the bridge: the completion runs once, on the main thread, only when
// the reward is earned; and the bridge's queues take work from any thread.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "game/Services/BridgeFixture.h"

namespace game::test {
namespace {

// Rewards reported on the networks' own threads, as real networks do.
engine::sdk::Sandbox ThreadedRewards() {
    engine::sdk::Sandbox s = QuickSandbox();
    // The loop must take each entry by reference: with a copy the flag would be lost and rewards
    // would not come from other threads.
    for (auto& [key, network] : s.networks) network.threadedNotifications = true;
    return s;
}

class RewardedAd : public BridgeTest {
  protected:
    // Boots and waits until the networks have their advertisements loaded.
    void BootLoaded(engine::sdk::Sandbox sandbox = ThreadedRewards()) {
        Boot(std::move(sandbox));
        services->Advance(2);
    }
    void Show() {
        bridge->ShowRewardedAd([this] {
            ++completions;
            // Once a completion has run on a wrong thread the flag stays false, even if a later
            // one runs on the right thread.
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        });
    }
    bool Showing() { return services->screen().fullScreenShowing(); }
    // Lets the networks' threads deliver what they raised, and the main thread take it.
    void Settle() {
        // The order matters: the threads must first finish handing over their work, and the steps
        // then run it. Stepping first could miss a reward that is still on its way.
        services->sdk->WaitForThreads();
        services->Step(2);
    }

    int completions = 0;
    bool onMainThread = true;
    // Taken while the fixture is being built, which happens on the same thread that runs the test
    // and steps the frames.
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(RewardedAd, WatchedToTheEndCompletesOnceOnTheMainThread) {
    BootLoaded();
    Show();
    EXPECT_EQ(Lines("Show Rewarded Ad"), 1);
    ASSERT_TRUE(services->harness->RunUntil([&] { return Showing(); }, 1));
    // Showing the advertisement must not pay yet: the reward is due only after it has been
    // watched.
    EXPECT_EQ(completions, 0);

    ASSERT_TRUE(services->harness->RunUntil([&] { return !Showing(); }, 3));
    Settle();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(onMainThread);
    // Five more seconds and another settling give a repeated reward time to arrive, so the second
    // check proves "once" and not just "at least once".
    services->Advance(5);
    Settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardedAd, ClosedEarlyNeverCompletes) {
    BootLoaded();
    Show();
    ASSERT_TRUE(services->harness->RunUntil([&] { return Showing(); }, 1));
    services->Advance(0.5f);
    // Closed half a second in, before the reward is earned. The long wait that follows would
    // reveal a late completion.
    services->screen().CloseFullScreen();
    services->Advance(5);
    Settle();
    EXPECT_EQ(completions, 0);
}

TEST_F(RewardedAd, WithNoAdvertisementAnywhereNothingCompletes) {
    engine::sdk::Sandbox empty = ThreadedRewards();
    // A fill rate of 0 on each network leaves nothing to load, so the request has nothing to show.
    for (auto& [key, network] : empty.networks) network.fillRate = 0;
    BootLoaded(std::move(empty));
    Show();
    services->Advance(8);
    Settle();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(completions, 0);
}

TEST_F(RewardedAd, EachOfTwoAdsInARowPaysItsOwnCompletionOnce) {
    BootLoaded();
    // Two counters rather than one, so that a reward paid to the wrong request shows up as 2 and 0
    // instead of a correct total.
    int first = 0, second = 0;
    bridge->ShowRewardedAd([&] { ++first; });
    ASSERT_TRUE(services->harness->RunUntil([&] { return Showing(); }, 1));
    ASSERT_TRUE(services->harness->RunUntil([&] { return !Showing(); }, 3));
    // Leaves time between the two requests, as long as BootLoaded allows for loading.
    services->Advance(2);
    bridge->ShowRewardedAd([&] { ++second; });
    ASSERT_TRUE(services->harness->RunUntil([&] { return Showing(); }, 1));
    ASSERT_TRUE(services->harness->RunUntil([&] { return !Showing(); }, 3));
    Settle();
    services->Advance(3);
    Settle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// Four producers each queue 200 numbered jobs, odd ones to one queue and even ones to the other,
// while this thread keeps stepping. Afterwards each job must have run once the count is taken, and
// in its producer's order within its queue.
TEST_F(BridgeTest, BothQueuesTakeWorkFromAnyThreadWhileTheMainThreadDrainsThem) {
    Boot();
    constexpr int kThreads = 4, kEach = 200;
    // Needs no lock: the producers only queue the jobs, and the jobs that write here run on the
    // main thread. The outer vector is sized beforehand and does not change.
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
            // Counts down after a producer's last job is queued, so the stepping loop below goes
            // on while there may be more to come.
            --producing;
        });
    while (producing > 0) services->Step();
    for (std::thread& t : producers) t.join();
    // Waits for analytics and then steps once more, so that jobs still queued when the producers
    // ended are run before they are counted.
    ASSERT_TRUE(services->harness->RunUntil([&] { return AnalyticsReady(); }, 1));
    services->Step();

    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), static_cast<size_t>(kEach)) << "producer " << t;
        std::vector<int> odd, even;
        // The order is checked for odd and even numbers apart, because nothing fixes how the jobs
        // of the two queues mix.
        for (int n : ran[t]) (n % 2 ? odd : even).push_back(n);
        EXPECT_TRUE(std::is_sorted(odd.begin(), odd.end())) << "each queue keeps a producer's order";
        EXPECT_TRUE(std::is_sorted(even.begin(), even.end()));
    }
}

}  // namespace
}  // namespace game::test
