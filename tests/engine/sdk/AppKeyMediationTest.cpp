/*
 * Drives AppKeyMediation against a scripted ad network and checks which events reach the game, in
 * what order and on which thread. The fixture connects handlers that note each event by name and
 * keep the last revenue and impression, then initialises the mediation. A test scripts the next
 * load through the network's loads, asks for an ad, lets time pass and compares the notes. Load
 * and show times are simulated seconds, so each wait must be a little longer than the scripted
 * time.
 */
#include <gtest/gtest.h>

#include "engine/sdk/AppKeyMediation.h"
#include "engine/sdk/EventRecorder.h"
#include "engine/sdk/SdkScene.h"

using namespace engine;
using namespace engine::sdk;

namespace {

class AppKeyMediationTest : public testing::Test {
  protected:
    // The order matters: the network's timings, manual loading and the handlers are all in place
    // before Init, so that the init event finds its listener. The two frames afterwards let it
    // arrive.
    void SetUp() override {
        NetworkScript& n = scene.sdk().network(AppKeyMediation::kKey);
        n.initSeconds = 0;
        n.showSeconds = 1;
        // Turns off automatic loading, so a rewarded video appears only when a test asks for one.
        ads().SetManualLoadRewardedVideo(true);
        ads().initializationCompleted.Connect([this] { events.Note("init"); });
        ads().interstitial.ready.Connect([this](const MediationAdInfo&) { events.Note("inter ready"); });
        ads().interstitial.loadFailed.Connect(
            [this](const MediationError& e) { events.Note("inter failed " + std::to_string(e.code)); });
        ads().interstitial.opened.Connect([this](const MediationAdInfo&) { events.Note("inter opened"); });
        ads().interstitial.closed.Connect([this](const MediationAdInfo&) { events.Note("inter closed"); });
        ads().rewarded.ready.Connect([this](const MediationAdInfo& i) {
            events.Note("rewarded ready");
            revenue = i.revenue;
        });
        ads().rewarded.opened.Connect([this](const MediationAdInfo&) { events.Note("rewarded opened"); });
        ads().rewarded.closed.Connect([this](const MediationAdInfo&) { events.Note("rewarded closed"); });
        ads().rewarded.rewarded.Connect(
            [this](const RewardPlacement&, const MediationAdInfo&) { events.Note("reward"); });
        ads().impressionDataReady.Connect([this](const std::optional<ImpressionData>& d) {
            events.Note("impression");
            impression = d;
        });
        ads().Init("app-key");
        scene.harness.Step(2);
    }
    AppKeyMediation& ads() { return scene.sdk().appKeyMediation(); }

    test::SdkScene scene;
    test::EventRecorder events;
    // Stays empty until a rewarded video is ready, so an ad without revenue is not confused with
    // one that earned zero.
    std::optional<double> revenue;
    std::optional<ImpressionData> impression;
};

TEST_F(AppKeyMediationTest, RewardedVideoLoadsShowsPaysAndReportsItsImpression) {
    ASSERT_TRUE(events.Has("init"));
    // A load that succeeds after 1 s with a revenue of 0.0123. The same figure must come back with
    // both the ready event and the impression.
    scene.sdk().network(AppKeyMediation::kKey).loads = {LoadOutcome{true, 1.0, 0.0123, {}, {}}};
    ads().LoadRewardedVideo();
    scene.Settle(1.1f);
    ASSERT_TRUE(ads().IsRewardedVideoAvailable());
    EXPECT_EQ(revenue, 0.0123);
    ads().ShowRewardedVideo();
    scene.Settle(1.2f);
    // The full list also proves that nothing else arrived on the main thread. Reward and
    // impression are raised off that thread, so they are missing here and checked separately
    // below.
    EXPECT_EQ(events.MainThreadEvents(),
              (std::vector<std::string>{"init", "rewarded ready", "rewarded opened", "rewarded closed"}));
    EXPECT_TRUE(events.OffMainThread("reward"));
    EXPECT_TRUE(events.OffMainThread("impression"));
    ASSERT_TRUE(impression);
    EXPECT_EQ(impression->revenue, 0.0123);
    EXPECT_EQ(impression->adUnit, "rewarded_video");
    // Showing uses up the loaded video; the next one needs a new load.
    EXPECT_FALSE(ads().IsRewardedVideoAvailable());
}

TEST_F(AppKeyMediationTest, InterstitialLoadFailureCarriesTheScriptedCode) {
    // Fails after 0.5 s with code 509, which must reach the handler unchanged.
    scene.sdk().network(AppKeyMediation::kKey).loads = {LoadOutcome{false, 0.5, {}, 509, "No fill"}};
    ads().LoadInterstitial();
    scene.Settle(0.6f);
    EXPECT_TRUE(events.Has("inter failed 509"));
    EXPECT_FALSE(ads().IsInterstitialReady());
}

// Init has already run in SetUp, so the metadata has to come before the launch but not before
// Init. Without it the launch opens no panel.
TEST_F(AppKeyMediationTest, TestSuiteOpensOnlyWhenEnabledBeforeStart) {
    LogCapture log;
    ads().LaunchTestSuite();
    EXPECT_FALSE(scene.sdk().adScreen().toolPanelShowing());
    ads().SetMetaData("is_test_suite", "enable");
    ads().LaunchTestSuite();
    EXPECT_TRUE(scene.sdk().adScreen().toolPanelShowing());
    EXPECT_TRUE(log.Contains("is_test_suite=enable"));
}

// Needs a scene of its own, because the fixture's mediation is already set to manual. Nothing here
// asks for a load: Init alone must lead to an available video within 3.2 s.
TEST_F(AppKeyMediationTest, AutomaticRewardedLoadingWhenNotManual) {
    test::SdkScene other;
    AppKeyMediation& fresh = other.sdk().appKeyMediation();
    other.sdk().network(AppKeyMediation::kKey).initSeconds = 0;
    fresh.Init("key");
    other.harness.Advance(3.2f);
    EXPECT_TRUE(fresh.IsRewardedVideoAvailable());
}

}  // namespace
