/*
 * Boots the services scene against a sandbox of ad networks and checks each wrapper's behaviour
 * through the state of the SDK doubles and the captured log. The usual path is to adjust the
 * sandbox, build the scene on a temporary folder, boot it, advance time and then assert. Sandbox
 * changes have to come before the scene is built, because its constructor takes the sandbox. The
 * empty ad unit and test mode cases do not call Boot, since they must change components after
 * these exist but before loading starts.
 */
#include <gtest/gtest.h>

#include "engine/sdk/AppKeyMediation.h"
#include "engine/sdk/HeaderBidding.h"
#include "engine/sdk/UnitMediation.h"
#include "game/Services/ServicesScene.h"
#include "game/TestMode/TestMode.h"

using namespace game;
using engine::sdk::UnitMediation;

namespace {

TEST(MediationWrappers, TheFirstNetworkBidsBeforeItsFirstLoadsAndStartsTheBidderAsConfigured) {
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    // The scripted bids are used up in the order of the requests. The banner takes the successful
    // one and the interstitial takes error 3, "no bid". The list is then exhausted, and the
    // rewarded ad is still expected to end with a response.
    sandbox.network("headerBidding").loads = {{true, 0.0, 0.02, {}, {}}, {false, 0.0, {}, 3, "no bid"}};
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    scene.Advance(1.5f);
    MAXMediation* max = scene.ads->max;
    UnitMediation& sdk = UnitMediation::Get();
    // The banner asks first, then the interstitial, then the rewarded ad.
    EXPECT_NE(sdk.LocalExtraParameter(max->bannerAdUnitId, "amazon_ad_response"), "");
    // A failed bid is handed to the ad unit under a different key, so the network learns of the
    // failure instead of getting no answer.
    EXPECT_NE(sdk.LocalExtraParameter(max->interstitialAdUnitId, "amazon_ad_error"), "");
    EXPECT_NE(sdk.LocalExtraParameter(max->rewardedAdUnitId, "amazon_ad_response"), "");
    EXPECT_EQ(sdk.BannerExtraParameter(max->bannerAdUnitId, "adaptive_banner"), "true");
    EXPECT_TRUE(sdk.IsInterstitialReady(max->interstitialAdUnitId)) << "a failed bid still loads";
    engine::sdk::HeaderBidding& bidding = scene.sdk->headerBidding();
    EXPECT_TRUE(bidding.IsInitialized());
    EXPECT_FALSE(bidding.testMode());
    EXPECT_TRUE(bidding.logging());
    EXPECT_TRUE(bidding.geoLocation());
    EXPECT_EQ(bidding.renderingPolicy(), "custom");
    EXPECT_EQ(bidding.richMediaVersions(), (std::vector<std::string>{"1.0", "2.0", "3.0"}));
    EXPECT_TRUE(scene.log().Contains("MAX SDK Initialized"));
}

TEST(MediationWrappers, AnEmptyAdUnitIsNeverLoaded) {
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path());
    ASSERT_TRUE(engine::SceneLoader::LoadScene(scene.harness->scene(), "Scenes/Services"));
    AdsManager* ads = AdsManager::Instance();
    // This must happen before the first Advance, while no load has gone out with the configured
    // id.
    ads->max->interstitialAdUnitId.clear();  // settings are loaded when the manager is created
    scene.Advance(3);
    EXPECT_FALSE(scene.log().Contains("Load Interstitial Ad"));
    // The rewarded id is left in place, so finding that ad registered shows that the network did
    // start and that only the empty interstitial id was held back.
    EXPECT_TRUE(ads->RewardedAdCollection.Contains(MAXMediation::kKey));
    EXPECT_FALSE(ads->InterstitialAdCollection.Contains(MAXMediation::kKey));
}

TEST(MediationWrappers, TheAppOpenNetworkWithoutAStartUpStatusLoadsNothing) {
    engine::sdk::Sandbox sandbox = test::QuickSandbox();
    sandbox.network("appOpenAds").initFails = true;
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path(), sandbox);
    scene.Boot();
    scene.Advance(3);
    EXPECT_TRUE(scene.log().Contains("Admob initialization failed"));
    // The wrapper creates neither ad object when start-up fails, so code that uses them has to
    // expect null here.
    EXPECT_FALSE(scene.ads->admob->appOpenAd);
    EXPECT_FALSE(scene.ads->admob->currentBannerView);
    EXPECT_FALSE(scene.ads->admob->IsInitialized());
}

TEST(MediationWrappers, TheAppsPauseStateReachesTheSecondNetwork) {
    engine::test::TempFolder folder;
    test::ServicesScene scene(folder.path());
    scene.Boot();
    // The paused flag is the inverse of the focus argument: false pauses the network and true
    // resumes it.
    scene.sdk->NotifyFocus(false);
    EXPECT_TRUE(scene.sdk->appKeyMediation().paused());
    scene.sdk->NotifyFocus(true);
    EXPECT_FALSE(scene.sdk->appKeyMediation().paused());
}

TEST(TestModePanel, OpensInTestModeAndItsButtonsOpenTheNetworksTools) {
    // Test mode is a field set in the scene, before the manager is created.
    engine::test::TempFolder folder;
    test::ServicesScene tested(folder.path());
    // The object is filled in first and woken by Awaken afterwards, so the manager starts with its
    // four networks and the test flag already set.
    engine::SceneObject* object = tested.harness->scene().CreateObject("AdsManager", nullptr, true);
    auto* ads = object->AddComponent<AdsManager>();
    ads->max = object->AddComponent<MAXMediation>();
    ads->ironSource = object->AddComponent<IronSourceMediation>();
    ads->admob = object->AddComponent<AdmobMediation>();
    ads->backupAds = object->AddComponent<BackupAdsMediation>();
    ads->testMode = true;
    tested.harness->scene().Awaken(object);
    tested.Step(3);
    EXPECT_EQ(tested.sdk->appKeyMediation().MetaData("is_test_suite"), "enable");
    engine::Transform* panel = object->transform()->Find("TestMode");
    ASSERT_NE(panel, nullptr);
    TestMode* testMode = panel->gameObject()->GetComponent<TestMode>();
    ASSERT_TRUE(testMode && testMode->container);
    EXPECT_TRUE(testMode->container->activeSelf());
    testMode->btnShowIronSourceTestSuite->onClick.Invoke();
    EXPECT_TRUE(tested.screen().toolPanelShowing());
    testMode->OnClose();
    // A frame passes before the panel is looked up again, so OnClose does not have to remove it
    // within the call itself.
    tested.Step();
    EXPECT_EQ(object->transform()->Find("TestMode"), nullptr);
}

}  // namespace
