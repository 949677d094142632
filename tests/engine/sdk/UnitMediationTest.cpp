#include <gtest/gtest.h>

#include "engine/sdk/AdScreen.h"
#include "engine/sdk/EventRecorder.h"
#include "engine/sdk/SdkScene.h"
#include "engine/sdk/UnitMediation.h"

using namespace engine;
using namespace engine::sdk;

namespace {

class UnitMediationTest : public testing::Test {
  protected:
    // Leaves every test with an initialised SDK and connected recorders. The script is set before
    // InitializeSdk, and the zero init time lets two frames finish the start-up.
    void SetUp() override {
        NetworkScript& n = scene.sdk().network(UnitMediation::kKey);
        n.initSeconds = 0;
        // Shows last two seconds, so the tests below advance at least 2.1 to see an ad close.
        n.showSeconds = 2;
        ads().SetSdkKey("secret-sdk-key");
        ads().InitializeSdk();
        scene.harness.Step(2);
        ASSERT_TRUE(ads().IsInitialized());
        Record(ads().interstitial, "inter");
        Record(ads().rewarded, "rewarded");
        ads().rewardReceived.Connect(
            [this](const std::string&, const AdReward&, const AdInfo&) { events.Note("reward"); });
    }
    UnitMediation& ads() { return scene.sdk().unitMediation(); }
    // Connects a recorder to each event of one ad format. kind is captured by value because the
    // handlers outlive this call, and it prefixes the text so that interstitial and rewarded
    // events stay apart in one list.
    void Record(UnitMediation::FullScreenEvents& e, std::string kind) {
        e.loaded.Connect([this, kind](const std::string&, const AdInfo& info) {
            events.Note(kind + " loaded");
            lastInfo = info;
        });
        e.loadFailed.Connect([this, kind](const std::string&, const AdErrorInfo& error) {
            events.Note(kind + " load failed " + std::to_string(error.code));
        });
        e.displayed.Connect(
            [this, kind](const std::string&, const AdInfo&) { events.Note(kind + " displayed"); });
        e.displayFailed.Connect([this, kind](const std::string&, const AdErrorInfo& error, const AdInfo&) {
            events.Note(kind + " display failed " + std::to_string(error.code));
        });
        e.hidden.Connect([this, kind](const std::string&, const AdInfo&) { events.Note(kind + " hidden"); });
        e.revenuePaid.Connect(
            [this, kind](const std::string&, const AdInfo&) { events.Note(kind + " paid"); });
    }

    test::SdkScene scene;
    test::EventRecorder events;
    AdInfo lastInfo;
};

TEST_F(UnitMediationTest, ScriptedLoadsFailOrFillAfterTheirLatency) {
    // Outcomes are used up in order: the first load fails with code 7 after 1 s, the second fills
    // after 2 s.
    scene.sdk().network(UnitMediation::kKey).loads = {LoadOutcome{false, 1.0, {}, 7, "none"},
                                                      LoadOutcome{true, 2.0, 0.004, {}, {}}};
    ads().LoadInterstitial("inter-unit");
    scene.harness.Advance(0.9f);
    EXPECT_TRUE(events.Events().empty());
    // 0.9 + 0.2 = 1.1 s is just past the first latency of 1 s; the checks on either side of it pin
    // the moment of the event. The second load is bracketed in the same way by 1.9 and 2.1 s.
    scene.harness.Advance(0.2f);
    EXPECT_EQ(events.Events(), std::vector<std::string>{"inter load failed 7"});
    ads().LoadInterstitial("inter-unit");
    scene.harness.Advance(1.9f);
    EXPECT_FALSE(ads().IsInterstitialReady("inter-unit"));
    scene.harness.Advance(0.2f);
    EXPECT_TRUE(ads().IsInterstitialReady("inter-unit"));
    EXPECT_TRUE(events.Has("inter loaded"));
    EXPECT_DOUBLE_EQ(lastInfo.revenue, 0.004);
    EXPECT_EQ(lastInfo.adUnitIdentifier, "inter-unit");
    EXPECT_EQ(lastInfo.adFormat, "INTER");
    EXPECT_EQ(lastInfo.networkName, "Sandbox Network");
}

TEST_F(UnitMediationTest, RewardedWatchedToTheEndPaysOnTheSdkThreadThenHides) {
    ads().LoadRewardedAd("rw");
    // Unscripted loads take between 1 and 3 seconds, so 3.1 covers the slowest.
    scene.Settle(3.1f);
    ASSERT_TRUE(ads().IsRewardedAdReady("rw"));
    ads().ShowRewardedAd("rw");
    scene.Settle(2.1f);
    // The reward and the payment are missing from this list because they are raised on an SDK
    // thread. Handlers for them must not assume the main thread.
    EXPECT_EQ(events.MainThreadEvents(),
              (std::vector<std::string>{"rewarded loaded", "rewarded displayed", "rewarded hidden"}));
    EXPECT_TRUE(events.Has("reward"));
    EXPECT_TRUE(events.OffMainThread("reward"));
    EXPECT_TRUE(events.OffMainThread("rewarded paid"));
    EXPECT_FALSE(events.OffMainThread("rewarded hidden"));
    // A show uses the ad up, so the next one needs a new load.
    EXPECT_FALSE(ads().IsRewardedAdReady("rw"));
}

TEST_F(UnitMediationTest, ShowOutcomes) {
    struct Case {
        ShowOutcome outcome;
        bool load;
        std::vector<std::string> expected;
    };
    // The third case skips the load, so its Complete outcome is never reached and the show fails
    // with -24. This also needs the ad of the failed second case to be gone.
    const Case cases[] = {
        {ShowOutcome::Skip, true, {"rewarded displayed", "rewarded hidden"}},
        {ShowOutcome::Fail, true, {"rewarded display failed 300"}},
        {ShowOutcome::Complete, false, {"rewarded display failed -24"}},
    };
    for (const Case& c : cases) {
        scene.sdk().network(UnitMediation::kKey).shows = {c.outcome};
        if (c.load) {
            ads().LoadRewardedAd("rw");
            scene.Settle(3.1f);
        }
        // Drops the load events, so that the comparison sees only what the show raised.
        events.Clear();
        ads().ShowRewardedAd("rw");
        scene.Settle(2.5f);
        EXPECT_EQ(events.MainThreadEvents(), c.expected) << static_cast<int>(c.outcome);
        EXPECT_FALSE(events.Has("reward"));
        scene.sdk().network(UnitMediation::kKey).shows.clear();
    }
}

TEST_F(UnitMediationTest, InitialisationNeedsAKeyAndNeverLogsIt) {
    // The fixture's own SDK already has a key and is initialised, so this test needs a second
    // scene with an untouched one.
    test::SdkScene other;
    LogCapture log;
    UnitMediation& fresh = other.sdk().unitMediation();
    fresh.InitializeSdk();
    other.harness.Advance(1);
    EXPECT_FALSE(fresh.IsInitialized());
    EXPECT_TRUE(log.Contains("expected an SDK key"));
    // The refused first attempt must not block a later one: setting the key and calling again is
    // enough.
    fresh.SetSdkKey("very-secret-key");
    fresh.InitializeSdk();
    other.harness.Advance(1);
    EXPECT_TRUE(fresh.IsInitialized());
    EXPECT_FALSE(log.Contains("very-secret-key"));
}

TEST_F(UnitMediationTest, BannerIsCreatedHiddenAndShowsOnceLoaded) {
    ads().CreateBanner("banner", BannerPosition::BottomCenter);
    ads().SetBannerExtraParameter("banner", "adaptive_banner", "true");
    ads().SetBannerLocalExtraParameter("banner", "bid", "response");
    scene.Settle(3.1f);
    // The load is over by now, yet the banner stays hidden until ShowBanner is called.
    EXPECT_FALSE(ads().BannerVisible("banner"));
    ads().ShowBanner("banner");
    EXPECT_TRUE(ads().BannerVisible("banner"));
    ads().HideBanner("banner");
    EXPECT_FALSE(ads().BannerVisible("banner"));
    // Plain and local parameters are read back through separate getters.
    EXPECT_EQ(ads().BannerExtraParameter("banner", "adaptive_banner"), "true");
    EXPECT_EQ(ads().LocalExtraParameter("banner", "bid"), "response");
}

}  // namespace
