/*
 * Drives app-open and banner ads through scripted network outcomes and checks which notifications
 * arrive, in what order and on which thread. The fixture shortens the network's timing and
 * initializes it; the ad tests then start a load, move the simulated time past it and compare what
 * the recorder noted. Script changes are made before the call that uses them. The start-up failure
 * test builds a second scene, because the fixture's own network has already been initialized.
 */
#include <gtest/gtest.h>

#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/EventRecorder.h"
#include "engine/sdk/SdkScene.h"

using namespace engine;
using namespace engine::sdk;

namespace {

class AppOpenAdsTest : public testing::Test {
  protected:
    void SetUp() override {
        // The script is changed through a reference before Initialize runs. A show then lasts one
        // second, which the 1.2 second advance in the first test outlasts.
        NetworkScript& n = scene.sdk().network(AppOpenAds::kKey);
        n.initSeconds = 0;
        n.showSeconds = 1;
        // A null status means start-up failed and leaves adapters at 0. The first test asserts a
        // count above 0, so a broken start-up is reported there and not as a missing ad.
        network().Initialize(
            [this](const InitializationStatus* status) { adapters = status ? status->adapters.size() : 0; });
        scene.harness.Step(2);
    }
    AppOpenAds& network() { return scene.sdk().appOpenAds(); }

    test::SdkScene scene;
    test::EventRecorder events;
    size_t adapters = 0;
};

TEST_F(AppOpenAdsTest, AppOpenAdLoadsShowsOnceAndReportsItsValueInMicros) {
    ASSERT_GT(adapters, 0u);
    network().SetDeliverEventsOnMainThread(true);
    // The values are fill, seconds, revenue, code and message: a filled load after 1.0 second,
    // worth 0.0015. The 1.1 second advance passes that point, and the payment arrives as 0.0015 *
    // 1,000,000 = 1500 micros.
    scene.sdk().network(AppOpenAds::kKey).loads = {LoadOutcome{true, 1.0, 0.0015, {}, {}}};
    std::shared_ptr<AppOpenAd> ad;
    AppOpenAd::Load("unit", AdRequest{},
                    [&ad](std::shared_ptr<AppOpenAd> loaded, const std::optional<AdError>&) { ad = loaded; });
    scene.harness.Advance(1.1f);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    AdValue paid;
    ad->onAdPaid.Connect([&](const AdValue& v) {
        events.Note("paid");
        paid = v;
    });
    ad->onAdFullScreenContentOpened.Connect([&] { events.Note("opened"); });
    ad->onAdFullScreenContentClosed.Connect([&] { events.Note("closed"); });
    ad->Show();
    // The ad is used up as soon as Show returns, before the clock has moved on.
    EXPECT_FALSE(ad->CanShowAd());
    scene.harness.Advance(1.2f);
    EXPECT_EQ(events.MainThreadEvents(), (std::vector<std::string>{"opened", "paid", "closed"}));
    EXPECT_EQ(paid.valueMicros, 1500);
}

TEST_F(AppOpenAdsTest, EventsComeOnTheSdkThreadUnlessAskedForTheMainThread) {
    scene.sdk().network(AppOpenAds::kKey).threadedNotifications = true;
    AppOpenAd::Load("unit", AdRequest{}, [this](std::shared_ptr<AppOpenAd>, const std::optional<AdError>&) {
        events.Note("threaded");
    });
    // 3.1 seconds is just above the 3 second upper load time of Sandbox::Default(), so a load time
    // anywhere in that range has run out.
    scene.Settle(3.1f);
    network().SetDeliverEventsOnMainThread(true);
    AppOpenAd::Load("unit", AdRequest{}, [this](std::shared_ptr<AppOpenAd>, const std::optional<AdError>&) {
        events.Note("main");
    });
    scene.Settle(3.1f);
    EXPECT_TRUE(events.OffMainThread("threaded"));
    // OffMainThread also returns false for a name that was not noted at all, so Has must confirm
    // the arrival before the last check means anything.
    EXPECT_TRUE(events.Has("main"));
    EXPECT_FALSE(events.OffMainThread("main"));
}

TEST_F(AppOpenAdsTest, BannerIsOnScreenOnceLoadedAndCollapsibleWhenAsked) {
    network().SetDeliverEventsOnMainThread(true);
    auto banner =
        BannerView::Create("banner", AdSize::AnchoredAdaptive(AdSize::kFullWidth), AdPosition::Bottom);
    // The full-width request has become a concrete width by the time Create returns, before
    // LoadAd.
    EXPECT_EQ(banner->size().width, 1080);
    banner->onBannerAdLoaded.Connect([&] { events.Note("loaded"); });
    banner->onAdPaid.Connect([&](const AdValue&) { events.Note("paid"); });
    banner->LoadAd(AdRequest{{{"collapsible", "bottom"}}});
    scene.harness.Advance(3.1f);
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"loaded", "paid"}));
    EXPECT_TRUE(banner->onScreen());
    EXPECT_TRUE(banner->collapsible());
    // Hide keeps the loaded banner, so Show brings it back without another LoadAd.
    banner->Hide();
    EXPECT_FALSE(banner->onScreen());
    banner->Show();
    EXPECT_TRUE(banner->onScreen());
    banner->Destroy();
    EXPECT_FALSE(banner->onScreen());
}

TEST_F(AppOpenAdsTest, FocusChangesBecomeAppStateNotifications) {
    std::vector<AppState> states;
    network().appStateChanged.Connect([&](AppState s) { states.push_back(s); });
    scene.sdk().NotifyFocus(false);
    scene.sdk().NotifyFocus(true);
    // The exact list also shows that connecting a handler sends no initial state.
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

TEST_F(AppOpenAdsTest, FailedStartUpGivesNoStatus) {
    test::SdkScene other;
    other.sdk().network(AppOpenAds::kKey).initFails = true;
    bool called = false;
    // The pointer starts as a non-null marker that is compared but not dereferenced, so a null at
    // the end must have come from the callback.
    const InitializationStatus* seen = reinterpret_cast<const InitializationStatus*>(1);
    other.sdk().appOpenAds().Initialize([&](const InitializationStatus* s) {
        called = true;
        seen = s;
    });
    other.harness.Advance(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(seen, nullptr);
    EXPECT_FALSE(other.sdk().appOpenAds().initialized());
}

}  // namespace
