#pragma once
// The first mediation network (key "max"): interstitial, rewarded and banner ad units, each full-screen
// load going through a header-bidding bid first. Loaded ads are recorded with their revenue in the ad
// manager's collections; failed loads retry after 2, 4, 8, 16, 32, then 64 s; closed or failed shows load
// again. Rewards and revenue reports (raised on the SDK's thread) reach the game through ExecuteOnMainThread,
// drained every frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/HeaderBidding.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/sdk/Signal.h"
#include "engine/sdk/UnitMediation.h"
#include "game/AdsManager/Mediations/MediationWrapper.h"
#include "game/AdsManager/Mediations/RewardLedger.h"
#include "game/AdsManager/Settings/MAXSettings.h"

namespace game {

class MAXMediation : public MediationWrapper {
  public:
    static constexpr const char* kKey = "max";

    bool isInitialized = false;
    std::shared_ptr<const MAXSettings> maxSettings;
    std::string maxSdkKey;
    std::string bannerAdUnitId, interstitialAdUnitId, rewardedAdUnitId;
    int retryInterstitialAttempt = 0, retryRewardedAttempt = 0;
    // The app and its three slots at the header-bidding network (account values of the test app).
    static constexpr const char* amazonAppId = "5c6f1a2e-8d3b-4f7a-9e21-0b4d6c8a1f35";
    static constexpr const char* amazonBannerSlotId = "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d";
    static constexpr const char* amazonInterstitialVideoSlotId = "b2c3d4e5-f6a7-4b8c-9d0e-1f2a3b4c5d6e";
    static constexpr const char* amazonRewardedVideoSlotId = "c3d4e5f6-a7b8-4c9d-8e1f-2a3b4c5d6e7f";
    bool isFirstVideoInterstitialRequest = true, isFirstRewardedVideoRequest = true;
    std::shared_ptr<engine::sdk::BidRequest> bannerAdRequest, interstitialVideoAdRequest,
        rewardedVideoAdRequest;
    std::function<void()> OnRewardEarned;
    engine::sdk::MainThreadQueue ExecuteOnMainThread;

    bool IsShowingBannerAd() const { return isShowingBannerAd_; }
    bool IsBannerAdReady() const { return isBannerAdReady_; }

    void LoadAdsSettings() override;
    void Initialize() override;
    bool IsInterstitialAdReady() override;
    void ShowInterstitialAd() override;
    void LoadInterstitialAd() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd(std::function<void()> OnCompleted) override;
    void LoadRewardedAd() override;
    virtual void ShowBannerAd();
    virtual void HideBannerAd();
    void ShowMediationDebugger();

    void Update() override;
    void OnDestroy() override;

  private:
    void OnSdkInitialized();
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void CreateBanner();
    void TrackAdImpression(const std::string& adUnitId, const engine::sdk::AdInfo& info);

    bool isShowingBannerAd_ = false, isBannerAdReady_ = false;
    RewardLedger rewards_;
    std::vector<engine::sdk::Connection> connections_;  // after the queue: gone before it
};

}  // namespace game
