/*
 * Connects the SDK's events to one interstitial and one rewarded video and keeps both loaded.
 * LoadAdsSettings supplies the key for Initialize; once the SDK reports completion, each format
 * subscribes its handlers and makes its first load. From then on the events drive the cycle: a
 * failed load retries after a delay, while a closed or failed show loads again at once. Rewards
 * and impression reports are queued and run in Update, and connections_ holds the subscriptions
 * until OnDestroy.
 */
#include "game/AdsManager/Mediations/IronSourceMediation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/AdsManager/AdsManager.h"
#include "game/AdsManager/Mediations/RevenueReport.h"

namespace game {

using engine::sdk::AppKeyMediation;
using engine::sdk::MediationAdInfo;
using engine::sdk::MediationError;

void IronSourceMediation::Awake() {
    // The event says whether the app is in the foreground, while the SDK wants to know whether it
    // is paused, hence the negation.
    connections_.push_back(engine::sdk::SdkSystem::Current().focusChanged.Subscribe(
        [this](bool foreground) { OnApplicationPause(!foreground); }));
}

void IronSourceMediation::LoadAdsSettings() {
    ironSourceSettings = IronSourceSettings::LoadInstance();
    if (ironSourceSettings) appKey = ironSourceSettings->androidAppKey;
}

// Meant to be called once: there is no guard, and each call adds another completion handler, which
// would set up the events twice.
void IronSourceMediation::Initialize() {
    AppKeyMediation& sdk = AppKeyMediation::Get();
    // Subscribed before Init so that a quick completion is not missed.
    connections_.push_back(sdk.initializationCompleted.Subscribe([this] { OnInitializationCompleted(); }));
    // With manual loading the rewarded video is fetched by LoadRewardedAd, which the handlers
    // below call after each show.
    sdk.SetManualLoadRewardedVideo(true);
    sdk.Init(appKey);
}

// Handlers are attached only after the SDK is up, and each set-up method ends with its first load.
void IronSourceMediation::OnInitializationCompleted() {
    engine::Log::Info("IronSource initialization complete.");
    SetUpInterstitial();
    SetUpRewarded();
    connections_.push_back(AppKeyMediation::Get().impressionDataReady.Subscribe(
        [this](const std::optional<engine::sdk::ImpressionData>& data) { ImpressionDataReadyEvent(data); }));
}

// Everything is subscribed before the load on the last line, so the first result already finds its
// handler.
void IronSourceMediation::SetUpInterstitial() {
    AppKeyMediation::InterstitialEvents& e = AppKeyMediation::Get().interstitial;
    connections_.push_back(e.ready.Subscribe([this](const MediationAdInfo& info) {
        engine::Log::Info("OnInterstitialAdLoaded");
        // A success ends the run of failures, so the next failure starts again from the shortest
        // delay.
        retryInterstitialAttempt = 0;
        // A load without a revenue estimate is recorded as earning nothing.
        if (AdsManager* ads = AdsManager::Instance())
            ads->InterstitialAdCollection.Set(kKey, info.revenue.value_or(0), engine::Time::time());
    }));
    connections_.push_back(e.loadFailed.Subscribe([this](const MediationError& error) {
        engine::Log::Info("OnInterstitialAdLoadFailed: " + error.ToString());
        // Raised before the delay is computed: the first failure asks for attempt 1 and waits 2 s,
        // the third asks for attempt 3 and waits 8 s.
        ++retryInterstitialAttempt;
        Delay(RetryDelay(retryInterstitialAttempt), [this] { LoadInterstitialAd(); });
    }));
    // A show that failed does not touch lastTimeShowAd, since no ad was seen through; only a close
    // stamps it.
    connections_.push_back(e.showFailed.Subscribe(
        [this](const MediationError&, const MediationAdInfo&) { LoadInterstitialAd(); }));
    connections_.push_back(e.closed.Subscribe([this](const MediationAdInfo&) {
        if (AdsManager* ads = AdsManager::Instance()) ads->lastTimeShowAd = engine::Time::time();
        LoadInterstitialAd();
    }));
    LoadInterstitialAd();
}

// Mirrors the interstitial cycle with its own retry counter, so failures of one format do not
// lengthen the other's delay.
void IronSourceMediation::SetUpRewarded() {
    AppKeyMediation::RewardedEvents& e = AppKeyMediation::Get().rewarded;
    connections_.push_back(e.ready.Subscribe([this](const MediationAdInfo& info) {
        engine::Log::Info("OnRewardedAdLoaded");
        retryRewardedAttempt = 0;
        if (AdsManager* ads = AdsManager::Instance())
            ads->RewardedAdCollection.Set(kKey, info.revenue.value_or(0), engine::Time::time());
    }));
    connections_.push_back(e.loadFailed.Subscribe([this](const MediationError& error) {
        engine::Log::Info("OnRewardedAdLoadFailed: " + error.ToString());
        ++retryRewardedAttempt;
        Delay(RetryDelay(retryRewardedAttempt), [this] { LoadRewardedAd(); });
    }));
    connections_.push_back(
        e.showFailed.Subscribe([this](const MediationError&, const MediationAdInfo&) { LoadRewardedAd(); }));
    connections_.push_back(e.closed.Subscribe([this](const MediationAdInfo&) {
        if (AdsManager* ads = AdsManager::Instance()) ads->lastTimeShowAd = engine::Time::time();
        LoadRewardedAd();
    }));
    // May arrive on the SDK's own thread: the reward is handed to the main thread.
    connections_.push_back(e.opened.Subscribe(
        [this](const MediationAdInfo& info) { rewards_.Opened(info.auctionId, OnRewardEarned); }));
    connections_.push_back(e.rewarded.Subscribe([this](const engine::sdk::RewardPlacement&,
                                                       const MediationAdInfo& info) {
        engine::Log::Info("Rewarded ad received reward");
        // The auction id is copied because info may not outlive the event. It is the same id that
        // the opened handler gave to rewards_, which lets the reward be matched to its show.
        ExecuteOnMainThread.Enqueue([this, ad = info.auctionId] { rewards_.Rewarded(ad, OnRewardEarned); });
    }));
    LoadRewardedAd();
}

// An event without data is dropped. Otherwise the data is copied, and the queued report captures
// that copy alone and not this component.
void IronSourceMediation::ImpressionDataReadyEvent(const std::optional<engine::sdk::ImpressionData>& data) {
    if (!data) return;
    engine::sdk::ImpressionData impression = *data;
    ExecuteOnMainThread.Enqueue([impression] {
        // An impression without a revenue is reported as earning nothing.
        double revenue = impression.revenue.value_or(0);
        RevenueReport::SendAdImpression("ironSource", impression.adNetwork, impression.instanceName,
                                        impression.adUnit, revenue);
        // The currency is fixed as USD here, because the impression is reported without reading a
        // currency from it.
        RevenueReport::SendAdRevenue({"ironsource_sdk", revenue, "USD", impression.adNetwork,
                                      impression.adUnit, impression.placement});
        RevenueReport::SendRevenueEvent(revenue, "USD");
        engine::Log::Info("ironSource Ad Revenue: " + RevenueReport::Format(revenue));
    });
}

void IronSourceMediation::LoadInterstitialAd() {
    AppKeyMediation::Get().LoadInterstitial();
}
bool IronSourceMediation::IsInterstitialAdReady() {
    return AppKeyMediation::Get().IsInterstitialReady();
}
void IronSourceMediation::ShowInterstitialAd() {
    AppKeyMediation::Get().ShowInterstitial();
}
void IronSourceMediation::LoadRewardedAd() {
    AppKeyMediation::Get().LoadRewardedVideo();
}
bool IronSourceMediation::IsRewardedAdReady() {
    return AppKeyMediation::Get().IsRewardedVideoAvailable();
}

void IronSourceMediation::ShowRewardedAd(std::function<void()> OnCompleted) {
    // Stored before the show starts because the opened handler passes it to rewards_.
    OnRewardEarned = std::move(OnCompleted);
    AppKeyMediation::Get().ShowRewardedVideo();
}

// Only sets the flag; opening the suite is a separate call to ShowTestSuite.
void IronSourceMediation::EnableTestSuite() {
    AppKeyMediation::Get().SetMetaData("is_test_suite", "enable");
}
void IronSourceMediation::ShowTestSuite() {
    LaunchTestSuite();
}
void IronSourceMediation::LaunchTestSuite() {
    AppKeyMediation::Get().LaunchTestSuite();
}
void IronSourceMediation::OnApplicationPause(bool isPaused) {
    AppKeyMediation::Get().OnApplicationPause(isPaused);
}

// Rewards and revenue reports take effect here, so they stop if the component is no longer
// updated.
void IronSourceMediation::Update() {
    ExecuteOnMainThread.RunAll();
}
void IronSourceMediation::OnDestroy() {
    // The handlers capture this, so they are disconnected before the component goes away.
    connections_.clear();
}

ENGINE_REGISTER_COMPONENT(IronSourceMediation)

}  // namespace game
