/*
 * Checks how fetched remote settings reach the ad manager and how messaging start-up is reported.
 * Each scenario is written into a sandbox before the scene is built, then the scene is booted and
 * time is advanced so that the fetch can finish. Results are read from the ad manager's fields,
 * the log, the ad screen and the attribution service.
 */
#include <gtest/gtest.h>

#include "engine/sdk/Attribution.h"
#include "game/Services/ServicesScene.h"

using namespace game;

namespace {

// One scenario: `tune` changes the sandbox before the scene exists, the three numbers are the
// settings expected afterwards, and each of `logLines` must be found in the log. Some of these
// texts are only the beginning of a line, where the rest varies, such as a time.
struct RemoteCase {
    const char* name;
    std::function<void(engine::sdk::Sandbox&)> tune;
    float adDuration, adTimeOut, bannerRefresh;
    std::vector<std::string> logLines;
};

TEST(RemoteConfiguration, ValuesApplyAfterActivationOrTheCodeDefaultsStay) {
    // Two sets of defaults are told apart here. A successful fetch without server values applies
    // the declared ones, 15 and 15, while a fetch that fails or never completes leaves the ad
    // manager's own 30 and 30. The banner refresh time is 15 in both, so it cannot show which set
    // is in force.
    const RemoteCase cases[] = {
        {"no server values: the declared defaults",
         [](engine::sdk::Sandbox&) {},
         15,
         15,
         15,
         {"RemoteConfig configured and ready!", "Fetching data...", "Fetch completed successfully!",
          "Remote data loaded and ready (last fetch time ", "key: adduration - 15", "key: ad_inhouse - "}},
        {"server values",
         [](engine::sdk::Sandbox& s) {
             // The key "extra" has no setting of its own to check; it is there because fetched
             // keys are logged whether or not the game uses them.
             s.remoteConfig.values = {
                 {"adduration", "45"}, {"ad_timeout", "20"}, {"banner_refresh_time", "25"}, {"extra", "x"}};
         },
         45,
         20,
         25,
         {"key: adduration - 45", "key: extra - x"}},
        {"offline",
         [](engine::sdk::Sandbox& s) { s.online = false; },
         30,
         30,
         15,
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"throttled",
         [](engine::sdk::Sandbox& s) { s.remoteConfig.fetch = engine::sdk::FetchOutcome::Throttled; },
         30,
         30,
         15,
         {"Fetch throttled until "}},
        {"pending",
         [](engine::sdk::Sandbox& s) { s.remoteConfig.fetch = engine::sdk::FetchOutcome::Pending; },
         30,
         30,
         15,
         {"Latest Fetch call still pending."}},
        {"canceled",
         [](engine::sdk::Sandbox& s) { s.remoteConfig.fetch = engine::sdk::FetchOutcome::Canceled; },
         30,
         30,
         15,
         {"Fetch canceled."}},
        {"a text that is no whole number keeps the setting; the keys after it still apply",
         [](engine::sdk::Sandbox& s) {
             // The setting kept for ad_timeout is the ad manager's own 30, not the declared
             // default of 15, while adduration still changes to 45.
             s.remoteConfig.values = {{"ad_timeout", "soon"}, {"adduration", "45"}};
         },
         45,
         30,
         15,
         {"remote value ad_timeout = \"soon\" kept the previous setting: expected a decimal integer"}},
        {"analytics unavailable: nothing applied",
         [](engine::sdk::Sandbox& s) { s.dependencies = "missing"; },
         30,
         30,
         15,
         {"Could not resolve all analytics dependencies: UnavailableMissing"}},
    };
    for (const RemoteCase& c : cases) {
        // Each case starts from a fresh sandbox, folder and scene, so a change made by one `tune`
        // cannot reach the next case.
        engine::sdk::Sandbox sandbox = test::QuickSandbox();
        c.tune(sandbox);
        engine::test::TempFolder folder;
        test::ServicesScene scene(folder.path(), sandbox);
        scene.Boot();
        scene.Advance(1);
        EXPECT_EQ(scene.ads->adDuration, c.adDuration) << c.name;
        EXPECT_EQ(scene.ads->adTimeOut, c.adTimeOut) << c.name;
        EXPECT_EQ(scene.ads->admob->bannerRefreshTime, c.bannerRefresh) << c.name;
        for (const std::string& line : c.logLines)
            EXPECT_TRUE(scene.log().Contains(line)) << c.name << ": " << line;
        // Only the case with the unreadable number may log this, and no more than once; the other
        // cases allow the same upper bound.
        EXPECT_LE(scene.log().Count("kept the previous setting"), 1) << c.name;
    }
}

TEST(RemoteConfiguration, ARemoteCoolDownOf45HoldsInterstitials45SecondsApart) {
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    sandbox.remoteConfig.values = {{"adduration", "45"}};
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    // Waits longer than the 45 s cool-down first, so the opening interstitial is not held back by
    // a count that begins at start-up.
    scene.Advance(46);
    Bridge::Instance()->ShowInterstitialAd(false);
    scene.Step(3);
    ASSERT_TRUE(scene.screen().fullScreenShowing());
    // An ad shows for 2 s in the quick sandbox, so after 3 s it has closed and its time can be
    // read.
    scene.Advance(3);
    float closedAt = scene.ads->lastTimeShowAd;
    // Goes to 44 s after the recorded time, less what has already passed: if 1 s has gone by, it
    // advances 43. The request there must be refused, and 1.2 s more passes the 45 s limit.
    scene.Advance(44 - (engine::Time::time() - closedAt));
    Bridge::Instance()->ShowInterstitialAd(false);
    scene.Step(3);
    EXPECT_FALSE(scene.screen().fullScreenShowing());
    scene.Advance(1.2f);
    Bridge::Instance()->ShowInterstitialAd(false);
    scene.Step(3);
    EXPECT_TRUE(scene.screen().fullScreenShowing());
}

TEST(RemoteConfiguration, UseMaxIsReadAsABoolean) {
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    sandbox.remoteConfig.values = {{"use_max", "true"}};
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    scene.Advance(1);
    EXPECT_TRUE(scene.ads->isUseMaxMediation);
}

TEST(Messaging, TheTokenReachesAttributionOnTheMainThreadAndMessagesAreLogged) {
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    sandbox.messaging.threaded = true;
    sandbox.messaging.token = "device-token";
    sandbox.messaging.messages.push_back(
        {0.5, "news", "Hello", "World", "general", "https://example.com/l", {{"k", "v"}}});
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    scene.Advance(1);
    // The order matters: the threads finish first, then one more frame lets the main thread take
    // up what they handed over.
    scene.sdk->WaitForThreads();
    scene.Step();
    EXPECT_EQ(scene.sdk->attribution().pushToken(), "device-token");
    // This check means something only because the token is already known to have reached
    // attribution by now.
    EXPECT_FALSE(scene.log().Contains("device-token")) << "the token's value is never logged";
    for (const char* line :
         {"Received a new message", "title: Hello", "body: World", "android channel_id: general",
          "link: https://example.com/l", "data:", " k: v", "SubscribeAsync completed",
          "RequestPermissionAsync completed", "Firebase Messaging Initialized"})
        EXPECT_TRUE(scene.log().Contains(line)) << line;
}

TEST(Messaging, AFailedSubscriptionLogsEachInnerError) {
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    // The two steps fail in different ways, so each must report its own outcome; a failed
    // subscription does not silence the result of the permission request.
    sandbox.messaging.subscribe = engine::sdk::StepOutcome::Faulted;
    sandbox.messaging.permission = engine::sdk::StepOutcome::Canceled;
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    scene.Advance(1);
    EXPECT_TRUE(scene.log().Contains("SubscribeAsync encounted an error."));
    EXPECT_TRUE(scene.log().Contains("Error.Unknown: subscribing to com.example.ragfling failed (sandbox)"));
    EXPECT_TRUE(scene.log().Contains("RequestPermissionAsync canceled."));
}

}  // namespace
