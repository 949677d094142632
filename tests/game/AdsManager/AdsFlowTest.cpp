/*
 * Runs the game's ad handling against scripted ad networks and checks rewards, cool-downs and
 * banner switching. A test builds a sandbox, boots a ServicesScene on it and advances a few
 * seconds before it starts checking. Requests then go in through Bridge, or through a focus
 * notification for app-open ads, and results are read from the simulated ad screen, the mediation
 * objects in scene.ads, or the log. Time moves only when the scene is stepped or advanced, so a
 * check must follow enough frames for the loads and shows it depends on.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Time.h"
#include "engine/sdk/AppKeyMediation.h"
#include "engine/sdk/FallbackAds.h"
#include "engine/sdk/UnitMediation.h"
#include "game/Services/ServicesScene.h"
#include "game/Utils/DateTime.h"

using namespace game;
using engine::sdk::AdFormat;
using engine::sdk::ShowOutcome;

namespace {

// One row of the reward table: rewards is 1 for a completed show and 0 for a skipped or failed
// one, whichever network serves it and whether or not its notifications are threaded.
struct RewardCase {
    const char* network;  // the sandbox key of the network that serves
    ShowOutcome outcome;
    bool threaded;
    int rewards;
};

// The other networks have nothing, so the rewarded request goes to `network`.
engine::sdk::Sandbox OnlyNetwork(const char* network, bool threaded) {
    engine::sdk::Sandbox s = test::QuickSandbox();
    // Only the two mediation networks are ever emptied. Naming unitMediation empties
    // appKeyMediation and the reverse, while naming fallbackAds matches neither key and empties
    // both, leaving the request to fall through.
    for (const char* key : {"unitMediation", "appKeyMediation"})
        if (std::string(key) != network) s.network(key).fillRate = 0;
    for (auto& [key, n] : s.networks) n.threadedNotifications = threaded;
    return s;
}

TEST(AdsFlow, ARewardIsGrantedOnceWhenWatchedAndNeverAfterASkipOrAFailure) {
    const RewardCase cases[] = {
        {"unitMediation", ShowOutcome::Complete, false, 1},
        {"unitMediation", ShowOutcome::Complete, true, 1},
        {"unitMediation", ShowOutcome::Skip, true, 0},
        {"unitMediation", ShowOutcome::Fail, false, 0},
        {"appKeyMediation", ShowOutcome::Complete, true, 1},
        {"appKeyMediation", ShowOutcome::Skip, false, 0},
        {"appKeyMediation", ShowOutcome::Fail, true, 0},
        {"fallbackAds", ShowOutcome::Complete, false, 1},
        {"fallbackAds", ShowOutcome::Skip, false, 0},
        {"fallbackAds", ShowOutcome::Fail, false, 0},
    };
    for (const RewardCase& c : cases) {
        std::string name = std::string(c.network) + " outcome " +
                           std::to_string(static_cast<int>(c.outcome)) + (c.threaded ? " threaded" : "");
        // Declared before the scene, so it is destroyed after it and the folder outlasts
        // everything the scene does. Both are made anew for each case, so no ad or count carries
        // over.
        engine::test::TempFolder folder;
        test::ServicesScene scene(folder.path(), OnlyNetwork(c.network, c.threaded));
        scene.Boot();
        scene.Advance(3);
        scene.sandbox().network(c.network).shows = {c.outcome};
        // Atomic because in the threaded cases a faulty grant could arrive on a network's thread
        // while the test reads the count.
        std::atomic<int> rewards{0};
        Bridge::Instance()->ShowRewardedAd([&rewards] { ++rewards; });
        scene.Advance(4);
        // Lets notifications still on SDK threads arrive first; the long advance after it then
        // handles what they queued and leaves time for a wrong second grant to show up.
        scene.sdk->WaitForThreads();
        scene.Advance(20);
        EXPECT_EQ(rewards.load(), c.rewards) << name;
        // The ad screen keeps its own count of completed rewarded ads, so a row that did not play
        // out as scripted is told apart from a reward that was lost or doubled.
        EXPECT_EQ(scene.screen().rewardedCompletions(), c.rewards) << name;
    }
}

// No remote values in these: the code's cool-down of 30 s holds.
engine::sdk::Sandbox WithoutRemoteValues() {
    engine::sdk::Sandbox s = test::QuickSandbox();
    s.remoteConfig.fetch = engine::sdk::FetchOutcome::Error;
    return s;
}

TEST(AdsFlow, ARewardedAdClosedAtTBlocksInterstitialsUntilTPlusTheCoolDown) {
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), WithoutRemoteValues());
    scene.Boot();
    scene.Advance(3);
    Bridge::Instance()->ShowRewardedAd([] {});
    // Waits for the ad to appear before waiting for it to go; the second wait alone would be met
    // at once, with nothing shown yet.
    ASSERT_TRUE(scene.harness->RunUntil([&] { return scene.screen().fullScreenShowing(); }, 1));
    ASSERT_TRUE(scene.harness->RunUntil([&] { return !scene.screen().fullScreenShowing(); }, 5));
    float closedAt = engine::Time::time();
    // The cool-down is counted from the close, not from the request or the opening.
    EXPECT_NEAR(scene.ads->lastTimeShowAd, closedAt, 0.05f);
    // Just over 28 s after the close the request is refused; 2.5 s more brings it past 30 s, and
    // the same request is shown.
    scene.Advance(28);
    Bridge::Instance()->ShowInterstitialAd(false);
    scene.Step(3);
    EXPECT_FALSE(scene.screen().fullScreenShowing());
    scene.Advance(2.5f);
    Bridge::Instance()->ShowInterstitialAd(false);
    scene.Step(3);
    ASSERT_TRUE(scene.screen().fullScreenShowing());
    EXPECT_EQ(scene.screen().current()->format, AdFormat::Interstitial);
}

TEST(AdsFlow, AppOpenOnReturningToTheForegroundOnlyOutsideTheCoolDownAndBeforeExpiry) {
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), WithoutRemoteValues());
    scene.Boot();
    scene.Advance(31);
    ASSERT_EQ(scene.ads->adDuration, 30);
    Bridge::Instance()->ShowInterstitialAd(false);
    scene.Step();
    float requestedAt = engine::Time::time();
    scene.Advance(10);
    scene.sdk->NotifyFocus(true);
    scene.Step(2);
    EXPECT_FALSE(scene.screen().fullScreenShowing()) << "10 s after an interstitial request";
    // Advances only what is left to reach 40 s after the request: the 10 s and the few frames
    // already run are subtracted.
    scene.Advance(40 - (engine::Time::time() - requestedAt));
    scene.sdk->NotifyFocus(true);
    scene.Step(2);
    ASSERT_TRUE(scene.screen().fullScreenShowing()) << "40 s after";
    EXPECT_EQ(scene.screen().current()->format, AdFormat::AppOpen);
    // Time for the app-open ad to close and the next one to load, since the expiry check below
    // needs a loaded ad that has grown old.
    scene.Advance(3);

    // Loaded again after it closed; four hours later that ad has expired. (The cool-down of its own
    // opening and close is put long past.)
    scene.ads->lastTimeShowFullScreenAd = -1000;
    scene.ads->lastTimeShowAd = -1000;
    // Moves only the wall clock, five hours ahead, so the ad passes its four-hour life without the
    // scene running that long. With the cool-down out of the way, expiry is the one thing left to
    // hold the ad back.
    DateTime::SetWallClock([] { return std::chrono::system_clock::now() + std::chrono::hours(5); });
    scene.log().Clear();
    scene.sdk->NotifyFocus(true);
    scene.Step(2);
    // The override is global, so it is removed before the checks and does not reach later tests.
    DateTime::SetWallClock({});
    EXPECT_FALSE(scene.screen().fullScreenShowing());
    // The log was cleared just before the notification, so both lines stem from it: an expired ad
    // counts as not ready, and a new load starts.
    EXPECT_TRUE(scene.log().Contains("AppOpen ad is not ready yet."));
    EXPECT_TRUE(scene.log().Contains("Loading the app open ad."));
}

TEST(AdsFlow, BannerSwitchingBetweenTheTwoBannerNetworks) {
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path());
    scene.Boot();
    scene.Advance(2);
    Bridge* bridge = Bridge::Instance();
    MAXMediation* max = scene.ads->max;
    AdmobMediation* admob = scene.ads->admob;
    ASSERT_TRUE(max->IsBannerAdReady());
    ASSERT_TRUE(admob->IsShowingBannerAd()) << "a loaded collapsible banner is on screen";

    // First touch of a level: the collapsible banner hides, the first network's shows.
    bridge->HideAdmobBannerAd();
    bridge->ShowMaxBannerAd();
    EXPECT_TRUE(max->IsShowingBannerAd());
    EXPECT_FALSE(admob->IsShowingBannerAd());
    // Asks the network itself as well, so the mediation object's own flag is not the only
    // evidence.
    EXPECT_TRUE(engine::sdk::UnitMediation::Get().BannerVisible(max->bannerAdUnitId));

    // The in-level controls open: the other way round, and a fresh collapsible banner starts loading.
    bridge->HideMaxBannerAd();
    bridge->ShowAdmobBannerAd();
    EXPECT_FALSE(max->IsShowingBannerAd());
    EXPECT_TRUE(admob->IsShowingBannerAd());
    EXPECT_TRUE(admob->currentBannerView->onScreen());
    EXPECT_TRUE(admob->currentBannerView->collapsible());
    // bannerView is the view being loaded and currentBannerView the one on screen. They differ
    // while a load is in flight and are the same again once it lands, as checked further down.
    EXPECT_NE(admob->bannerView, admob->currentBannerView);

    // The first touch comes before the fresh banner has loaded: when it loads it is hidden at once.
    bridge->HideAdmobBannerAd();
    bridge->ShowMaxBannerAd();
    scene.Advance(1.1f);
    EXPECT_EQ(admob->bannerView, admob->currentBannerView);
    // The hide was asked for while the fresh view was still loading, so it has to be remembered
    // and applied when that view takes over.
    EXPECT_FALSE(admob->IsShowingBannerAd());
    EXPECT_FALSE(admob->currentBannerView->onScreen());
    EXPECT_TRUE(max->IsShowingBannerAd());
}

TEST(AdsFlow, TwoCollapsibleLoadsInFlightEachReplaceTheBannerOnlyWithTheirOwnView) {
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path());
    scene.Boot();
    scene.Advance(2);
    Bridge* bridge = Bridge::Instance();
    AdmobMediation* admob = scene.ads->admob;
    ASSERT_TRUE(admob->IsShowingBannerAd());

    // Two first touches in quick succession, each opening the controls again: two fresh loads in flight.
    for (int touch = 0; touch < 2; ++touch) {
        bridge->HideAdmobBannerAd();
        bridge->ShowMaxBannerAd();
        bridge->HideMaxBannerAd();
        bridge->ShowAdmobBannerAd();
        scene.Step();
    }
    const std::shared_ptr<engine::sdk::BannerView> newest = admob->bannerView;
    ASSERT_NE(newest, admob->currentBannerView);
    // Both land: the banner on screen is always a loaded one, and the last to land stays.
    for (float t = 0; t < 4; t += 0.05f) {
        scene.Advance(0.05f);
        ASSERT_TRUE(admob->currentBannerView) << "at " << t << " s";
        // With two loads in flight, bannerView already points at the newest. If the first load to
        // land put up bannerView instead of its own view, an unloaded banner would become current
        // and fail here.
        ASSERT_TRUE(admob->currentBannerView->loaded()) << "at " << t << " s";
        ASSERT_TRUE(admob->currentBannerView->onScreen()) << "at " << t << " s";
    }
    EXPECT_TRUE(admob->IsShowingBannerAd());
    // The view that stays must not be one that the other load's landing has thrown away.
    EXPECT_FALSE(admob->currentBannerView->destroyed());
}

TEST(AdsFlow, TheCollapsibleBannerIsReplacedEveryRefreshWhileShowing) {
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path());
    scene.Boot();
    scene.Advance(2);
    AdmobMediation* admob = scene.ads->admob;
    // Keeps hold of the old view so that it can still be asked, once replaced, whether it was
    // destroyed.
    auto first = admob->currentBannerView;
    ASSERT_TRUE(first);
    // One full refresh interval, plus 1.2 s for the new view to load and take over.
    scene.Advance(admob->bannerRefreshTime + 1.2f);
    EXPECT_NE(admob->currentBannerView, first);
    EXPECT_TRUE(first->destroyed());
    EXPECT_TRUE(admob->currentBannerView->onScreen());
}

}  // namespace
