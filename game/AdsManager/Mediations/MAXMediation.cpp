/*
 * Runs interstitial, rewarded and banner ads through the unit mediation SDK, with a header-bidding
 * request ahead of the first load of each format. Initialize needs the ids from LoadAdsSettings;
 * when the SDK reports ready, each format with a non-empty id subscribes its handlers and asks for
 * a bid. The bid's answer, good or bad, is attached to the ad unit and then starts the load or
 * creates the banner. Later full-screen loads come straight from the ad events. Rewards and
 * revenue reports pass through ExecuteOnMainThread, which Update drains.
 */
#include "game/AdsManager/Mediations/MAXMediation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/AdsManager/AdsManager.h"
#include "game/AdsManager/Mediations/RevenueReport.h"

namespace game {

using engine::sdk::AdErrorInfo;
using engine::sdk::AdInfo;
using engine::sdk::BidError;
using engine::sdk::BidKind;
using engine::sdk::BidRequest;
using engine::sdk::BidResponse;
using engine::sdk::UnitMediation;

void MAXMediation::LoadAdsSettings() {
    maxSettings = MAXSettings::LoadInstance();
    // Without settings the ids stay as they were, and a format whose id is empty is left out at
    // set-up.
    if (!maxSettings) return;
    maxSdkKey = maxSettings->maxSdkKey;
    bannerAdUnitId = maxSettings->androidBannerAdUnitID;
    interstitialAdUnitId = maxSettings->androidInterstitialAdUnitID;
    rewardedAdUnitId = maxSettings->androidRewardedAdUnitID;
}

// isInitialized turns true only when the SDK reports back, so the guard covers calls made after
// that point, not ones made while the start is under way.
void MAXMediation::Initialize() {
    if (isInitialized) return;
    engine::sdk::HeaderBidding& bidding = engine::sdk::HeaderBidding::Get();
    // Bidding is configured before the mediation SDK starts, because the ready callback sends bid
    // requests straight away.
    bidding.Initialize(amazonAppId);
    bidding.SetTestMode(false);
    bidding.EnableLogging(true);
    bidding.UseGeoLocation(true);
    bidding.SetRenderingPolicy("custom");
    bidding.SetBidTarget(engine::sdk::UnitMediation::kKey);
    bidding.SetSupportedRichMediaVersions({"1.0", "2.0", "3.0"});
    UnitMediation& sdk = UnitMediation::Get();
    // Subscribed before InitializeSdk so that the ready event cannot slip past.
    connections_.push_back(sdk.onSdkInitialized.Subscribe([this] { OnSdkInitialized(); }));
    // The SDK's key is the account's secret: handed over from the settings, never logged.
    sdk.SetSdkKey(maxSdkKey);
    sdk.InitializeSdk();
}

// The formats are set up independently: one with an empty id returns early and the others still
// run.
void MAXMediation::OnSdkInitialized() {
    engine::Log::Info("MAX SDK Initialized");
    isInitialized = true;
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// The order is handlers, then the bid, then the load. Since the handlers are in place first, no
// result of the first load is lost.
void MAXMediation::InitializeInterstitialAds() {
    if (interstitialAdUnitId.empty()) return;
    UnitMediation::FullScreenEvents& e = UnitMediation::Get().interstitial;
    connections_.push_back(e.loaded.Subscribe([this](const std::string&, const AdInfo& info) {
        engine::Log::Info("OnInterstitialAdLoaded");
        // Resets the back-off, so a failure after a good load starts again from the shortest
        // delay.
        retryInterstitialAttempt = 0;
        if (AdsManager* ads = AdsManager::Instance())
            ads->InterstitialAdCollection.Set(kKey, info.revenue, engine::Time::time());
    }));
    connections_.push_back(e.loadFailed.Subscribe([this](const std::string&, const AdErrorInfo& error) {
        engine::Log::Info("OnInterstitialAdLoadFailed: " + error.message);
        // Incremented first, so RetryDelay gets 1 after the first failure, 2 after the second, and
        // so on until a load succeeds.
        ++retryInterstitialAttempt;
        Delay(RetryDelay(retryInterstitialAttempt), [this] { LoadInterstitialAd(); });
    }));
    // The ad was not seen, so lastTimeShowAd is left alone and a new ad is loaded at once.
    connections_.push_back(e.displayFailed.Subscribe(
        [this](const std::string&, const AdErrorInfo&, const AdInfo&) { LoadInterstitialAd(); }));
    connections_.push_back(e.hidden.Subscribe([this](const std::string&, const AdInfo&) {
        // Stamped when the ad is hidden, so time spent watching it does not count towards an
        // interval measured from here.
        if (AdsManager* ads = AdsManager::Instance()) ads->lastTimeShowAd = engine::Time::time();
        LoadInterstitialAd();
    }));
    connections_.push_back(e.revenuePaid.Subscribe(
        [this](const std::string& unit, const AdInfo& info) { TrackAdImpression(unit, info); }));
    // A bid is requested only the first time; if set-up runs again, the load starts directly.
    if (!isFirstVideoInterstitialRequest) return LoadInterstitialAd();
    isFirstVideoInterstitialRequest = false;
    // Held in a member because the answer arrives later and the request with its handlers must
    // still exist then.
    interstitialVideoAdRequest = BidRequest::Create(BidKind::Video, 320, 480, amazonInterstitialVideoSlotId);
    interstitialVideoAdRequest->onSuccess.Connect([this](const BidResponse& response) {
        UnitMediation::Get().SetInterstitialLocalExtraParameter(interstitialAdUnitId, "amazon_ad_response",
                                                                response.Payload());
        LoadInterstitialAd();
    });
    // A failed bid still leads to a load, with the error passed along in place of the response;
    // otherwise a bidder with nothing to offer would leave the game without interstitials.
    interstitialVideoAdRequest->onFailure.Connect([this](const BidError& error) {
        UnitMediation::Get().SetInterstitialLocalExtraParameter(interstitialAdUnitId, "amazon_ad_error",
                                                                error.Payload());
        LoadInterstitialAd();
    });
    interstitialVideoAdRequest->Load();
}

// Follows the same order as the interstitial set-up, with its own retry counter and first-request
// flag, and adds the handlers that pay the reward.
void MAXMediation::InitializeRewardedAds() {
    if (rewardedAdUnitId.empty()) return;
    UnitMediation& sdk = UnitMediation::Get();
    UnitMediation::FullScreenEvents& e = sdk.rewarded;
    connections_.push_back(e.loaded.Subscribe([this](const std::string&, const AdInfo& info) {
        engine::Log::Info("OnRewardedAdLoaded");
        retryRewardedAttempt = 0;
        if (AdsManager* ads = AdsManager::Instance())
            ads->RewardedAdCollection.Set(kKey, info.revenue, engine::Time::time());
    }));
    connections_.push_back(e.loadFailed.Subscribe([this](const std::string&, const AdErrorInfo& error) {
        engine::Log::Info("OnRewardedAdLoadFailed: " + error.message);
        ++retryRewardedAttempt;
        Delay(RetryDelay(retryRewardedAttempt), [this] { LoadRewardedAd(); });
    }));
    connections_.push_back(e.displayFailed.Subscribe(
        [this](const std::string&, const AdErrorInfo&, const AdInfo&) { LoadRewardedAd(); }));
    connections_.push_back(e.hidden.Subscribe([this](const std::string&, const AdInfo&) {
        if (AdsManager* ads = AdsManager::Instance()) ads->lastTimeShowAd = engine::Time::time();
        LoadRewardedAd();
    }));
    connections_.push_back(e.revenuePaid.Subscribe(
        [this](const std::string& unit, const AdInfo& info) { TrackAdImpression(unit, info); }));
    // May arrive on the SDK's own thread: the reward is handed to the main thread.
    connections_.push_back(e.displayed.Subscribe([this](const std::string&, const AdInfo& info) {
        // Notes which ad was opened and for which callback. The reward handler below passes the
        // same kind of identifier, so the two events can be matched.
        rewards_.Opened(info.creativeIdentifier, OnRewardEarned);
    }));
    connections_.push_back(sdk.rewardReceived.Subscribe(
        [this](const std::string&, const engine::sdk::AdReward&, const AdInfo& info) {
            engine::Log::Info("Rewarded ad received reward");
            // The identifier is copied into the queued call because info belongs to the event.
            // OnRewardEarned is read when the queue runs, not when the event fires.
            ExecuteOnMainThread.Enqueue(
                [this, ad = info.creativeIdentifier] { rewards_.Rewarded(ad, OnRewardEarned); });
        }));
    if (!isFirstRewardedVideoRequest) return LoadRewardedAd();
    isFirstRewardedVideoRequest = false;
    rewardedVideoAdRequest = BidRequest::Create(BidKind::Video, 320, 480, amazonRewardedVideoSlotId);
    rewardedVideoAdRequest->onSuccess.Connect([this](const BidResponse& response) {
        UnitMediation::Get().SetRewardedAdLocalExtraParameter(rewardedAdUnitId, "amazon_ad_response",
                                                              response.Payload());
        LoadRewardedAd();
    });
    // As with interstitials, a lost bid only changes the parameter sent; the rewarded ad is loaded
    // either way.
    rewardedVideoAdRequest->onFailure.Connect([this](const BidError& error) {
        UnitMediation::Get().SetRewardedAdLocalExtraParameter(rewardedAdUnitId, "amazon_ad_error",
                                                              error.Payload());
        LoadRewardedAd();
    });
    rewardedVideoAdRequest->Load();
}

void MAXMediation::InitializeBannerAds() {
    if (bannerAdUnitId.empty()) return;
    UnitMediation::BannerEvents& e = UnitMediation::Get().banner;
    // Until this has fired once, ShowBannerAd does nothing.
    connections_.push_back(
        e.loaded.Subscribe([this](const std::string&, const AdInfo&) { isBannerAdReady_ = true; }));
    connections_.push_back(e.revenuePaid.Subscribe(
        [this](const std::string& unit, const AdInfo& info) { TrackAdImpression(unit, info); }));
    // The banner is not created until the bid has answered, so the response or error is already
    // attached to the unit when its first load begins.
    bannerAdRequest = BidRequest::Create(BidKind::Banner, 320, 50, amazonBannerSlotId);
    bannerAdRequest->onFailure.Connect([this](const BidError& error) {
        UnitMediation::Get().SetBannerLocalExtraParameter(bannerAdUnitId, "amazon_ad_error", error.Payload());
        CreateBanner();
    });
    bannerAdRequest->onSuccess.Connect([this](const BidResponse& response) {
        UnitMediation::Get().SetBannerLocalExtraParameter(bannerAdUnitId, "amazon_ad_response",
                                                          response.Payload());
        CreateBanner();
    });
    bannerAdRequest->Load();
}

// Called from the two bid handlers, and only there, because it ends by disposing of
// bannerAdRequest, which must exist. The banner is not shown here; that waits for ShowBannerAd.
void MAXMediation::CreateBanner() {
    UnitMediation& sdk = UnitMediation::Get();
    sdk.CreateBanner(bannerAdUnitId, engine::sdk::BannerPosition::BottomCenter);
    sdk.SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
    // Opaque white fills any part of the banner area that the ad does not cover.
    sdk.SetBannerBackgroundColor(bannerAdUnitId, engine::Color{1, 1, 1, 1});
    // The bid has been copied to the ad unit by now, so the request is no longer needed.
    bannerAdRequest->Dispose();
}

// Used for the first load, for retries and after each show. It does not ask for a new bid.
void MAXMediation::LoadInterstitialAd() {
    engine::Log::Info("Load Interstitial Ad");
    UnitMediation::Get().LoadInterstitial(interstitialAdUnitId);
}

bool MAXMediation::IsInterstitialAdReady() {
    return UnitMediation::Get().IsInterstitialReady(interstitialAdUnitId);
}

void MAXMediation::ShowInterstitialAd() {
    UnitMediation::Get().ShowInterstitial(interstitialAdUnitId);
}

void MAXMediation::LoadRewardedAd() {
    engine::Log::Info("Load Rewarded Ad");
    UnitMediation::Get().LoadRewardedAd(rewardedAdUnitId);
}

bool MAXMediation::IsRewardedAdReady() {
    return UnitMediation::Get().IsRewardedAdReady(rewardedAdUnitId);
}

void MAXMediation::ShowRewardedAd(std::function<void()> OnCompleted) {
    // Set before the show because the displayed handler hands it to rewards_; a callback from an
    // earlier call is overwritten.
    OnRewardEarned = std::move(OnCompleted);
    UnitMediation::Get().ShowRewardedAd(rewardedAdUnitId);
}

// Needs a loaded banner and ignores repeated calls. AdmobMediation calls this when its own banner
// fails to load, and checks the showing state to decide whether to hide its own.
void MAXMediation::ShowBannerAd() {
    if (!isBannerAdReady_ || isShowingBannerAd_) return;
    engine::Log::Info("Showing Max banner view.");
    UnitMediation::Get().ShowBanner(bannerAdUnitId);
    isShowingBannerAd_ = true;
}

// Leaves isBannerAdReady_ as it is, so the same banner can be shown again without another load.
void MAXMediation::HideBannerAd() {
    if (!isShowingBannerAd_) return;
    engine::Log::Info("Hiding Max banner view.");
    UnitMediation::Get().HideBanner(bannerAdUnitId);
    isShowingBannerAd_ = false;
}

void MAXMediation::ShowMediationDebugger() {
    UnitMediation::Get().ShowMediationDebugger();
}

// Shared by the interstitial, rewarded and banner revenue events. Both arguments are copied into
// the queued call, since the references may end with the event.
void MAXMediation::TrackAdImpression(const std::string& adUnitId, const AdInfo& info) {
    // Raised on the SDK's thread: the reports are built on the main thread.
    ExecuteOnMainThread.Enqueue([adUnitId, info] {
        double revenue = info.revenue;
        RevenueReport::SendAdImpression("AppLovin", info.networkName, info.adUnitIdentifier, info.adFormat,
                                        revenue);
        // The ad unit is the one named by the event, and the currency is fixed as USD for this
        // report and the next.
        RevenueReport::SendAdRevenue(
            {"applovin_max_sdk", revenue, "USD", info.networkName, adUnitId, info.placement});
        RevenueReport::SendRevenueEvent(revenue, "USD");
        engine::Log::Info("Interstitial Ad Revenue: " + RevenueReport::Format(revenue));
    });
}

// Runs what the SDK's events queued; until then a reward is earned but not yet given.
void MAXMediation::Update() {
    ExecuteOnMainThread.RunAll();
}

void MAXMediation::OnDestroy() {
    // Every stored handler captures this, so dropping the connections keeps later SDK events from
    // reaching a destroyed component.
    connections_.clear();
}

ENGINE_REGISTER_COMPONENT(MAXMediation)

}  // namespace game
