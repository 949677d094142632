/*
 * Drives the SDK system on a headless scene and checks when its scheduled work runs, on which
 * thread its deliveries arrive and how it decides a load. Each test builds its own scene, so every
 * run starts with an empty schedule and a random source at its seed. Frames move only through the
 * harness, while work on SDK threads is waited for explicitly.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/sdk/SdkScene.h"

using namespace engine;
using namespace engine::sdk;

TEST(SdkSystem, ScheduledWorkRunsAtTheFrameItsLatencyEndsInOrder) {
    test::SdkScene scene;
    std::vector<std::string> ran;
    scene.sdk().After(0.5, [&] { ran.push_back("b"); });
    scene.sdk().After(0.2, [&] { ran.push_back("a"); });
    scene.sdk().After(0.5, [&] { ran.push_back("c"); });
    // Work queued with no latency from inside a callback waits for the next frame, so such a chain
    // takes one frame per link.
    scene.sdk().After(0, [&] {
        ran.push_back("now");
        scene.sdk().After(0, [&] { ran.push_back("next frame"); });
    });
    scene.harness.Step();
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    scene.harness.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "next frame"}));
    // "a" comes out first although it was queued after "b", because 0.2 ends before 0.5. "b" and
    // "c" fall due together and keep the order they were queued in.
    scene.harness.Advance(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "next frame", "a", "b", "c"}));
}

TEST(SdkSystem, ThreadedDeliveryRunsOffTheMainThreadAndTeardownStopsIt) {
    // Atomic because the deliveries write these from SDK threads while the test thread reads them.
    // They sit outside the block to outlive the scene.
    std::atomic<int> delivered{0};
    std::atomic<bool> offMain{false};
    {
        test::SdkScene scene;
        auto main = std::this_thread::get_id();
        for (int i = 0; i < 100; ++i)
            scene.sdk().Deliver("unitMediation", true, [&] {
                offMain = std::this_thread::get_id() != main;
                ++delivered;
            });
        scene.sdk().Deliver("unitMediation", false, [&] { ++delivered; });
        scene.sdk().WaitForThreads();
        EXPECT_EQ(delivered.load(), 101);
        EXPECT_TRUE(offMain.load());
    }
    // The scene's destructor has waited for its threads, so an unchanged count shows that nothing
    // arrives late.
    EXPECT_EQ(delivered.load(), 101);
}

TEST(SdkSystem, DecisionsFollowTheScriptThenTheSeededRandomSource) {
    auto decide = [] {
        test::SdkScene scene;
        NetworkScript& n = scene.sdk().network("fallbackAds");
        n.fillRate = 0.5;
        // One scripted outcome answers the first decision only; the 20 that follow fall back to
        // fillRate and the random source.
        n.loads = {LoadOutcome{false, 0.25, {}, 9, "scripted"}};
        std::vector<double> out;
        LoadDecision first = scene.sdk().DecideLoad("fallbackAds");
        EXPECT_FALSE(first.fill);
        EXPECT_EQ(first.seconds, 0.25);
        EXPECT_EQ(first.code, 9);
        for (int i = 0; i < 20; ++i) {
            LoadDecision d = scene.sdk().DecideLoad("fallbackAds");
            EXPECT_GE(d.seconds, 1);
            EXPECT_LE(d.seconds, 3);
            out.push_back(d.fill ? d.revenue : -1);
        }
        return out;
    };
    std::vector<double> a = decide(), b = decide();
    EXPECT_EQ(a, b);
    // -1 marks a load without a fill. At a rate of 0.5 the 20 draws must hold both kinds, which
    // rules out a source stuck on one answer.
    EXPECT_NE(std::count(a.begin(), a.end(), -1), 0);
    EXPECT_NE(std::count(a.begin(), a.end(), -1), 20);
}
