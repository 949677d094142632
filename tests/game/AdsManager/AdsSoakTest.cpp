#include <gtest/gtest.h>

#include <thread>

#include "game/Services/ServicesScene.h"

using namespace game;

namespace {

// Many scripted requests with random fills, failures and skips, every reward and revenue notification on
// the networks' own threads: each completed rewarded ad pays exactly once, always on the main thread.
TEST(AdsSoak, TenThousandRequestsPayExactlyTheCompletedRewardedAds) {
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    sandbox.seed = 7;
    for (auto& [key, n] : sandbox.networks) {
        n.threadedNotifications = true;
        n.fillRate = 0.85;
        n.loadSecondsMin = 0;
        n.loadSecondsMax = 0.05;
        n.showFailureRate = 0.1;
        n.skipRate = 0.2;
        n.showSeconds = 0.05;
        n.skipAfterSeconds = 0.02;
    }
    sandbox.remoteConfig.values = {{"adduration", "0"}};
    sandbox.messaging.threaded = true;
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    scene.Advance(1);

    const auto mainThread = std::this_thread::get_id();
    long rewards = 0, offMainThread = 0;
    Bridge* bridge = Bridge::Instance();
    auto frame = [&] {
        // Real SDK threads answer within a frame of 16 ms; these frames take microseconds, so the test lets
        // the threads catch up once per frame (they still run alongside the frame's own work).
        scene.Step();
        scene.sdk->WaitForThreads();
    };
    for (int request = 0; request < 10000; ++request) {
        // Like a game, mostly asking when no ad is on screen; now and then while one is.
        for (int wait = 0; wait < 8 && scene.screen().fullScreenShowing() && request % 10 != 0; ++wait)
            frame();
        if (request % 4 == 3) {
            bridge->ShowInterstitialAd(false);
        } else {
            bridge->ShowRewardedAd([&] {
                ++rewards;
                if (std::this_thread::get_id() != mainThread) ++offMainThread;
            });
        }
        frame();
    }
    scene.Advance(1);
    scene.sdk->WaitForThreads();
    scene.Step(3);

    EXPECT_EQ(rewards, scene.screen().rewardedCompletions());
    EXPECT_EQ(offMainThread, 0);
    EXPECT_GT(rewards, 300) << "the soak showed hundreds of rewarded ads";
}

}  // namespace
