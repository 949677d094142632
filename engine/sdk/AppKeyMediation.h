#pragma once
// Stand-in of a mediation SDK started with an app key: one interstitial and one rewarded video at a time
// (no ad units), metadata pairs, a test suite, the app's pause state, and impression data with an optional
// revenue. Reward and impression notifications come on the SDK's own thread when the sandbox says so;
// the others on the main thread. Sandbox key: "appKeyMediation".
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/AdInventory.h"
#include "engine/sdk/Signal.h"

namespace engine::sdk {

struct MediationError {
    int code = 0;
    std::string description;
    std::string ToString() const { return std::to_string(code) + " " + description; }
};

struct MediationAdInfo {
    std::optional<double> revenue;
    std::string adNetwork, instanceName, adUnit, placement;
    std::string auctionId;  // names the one loaded ad
};

struct ImpressionData {
    std::optional<double> revenue;
    std::string adNetwork, instanceName, adUnit, placement;
};

struct RewardPlacement {
    std::string placementName = "DefaultRewardedVideo";
    std::string rewardName = "Virtual Item";
    int rewardAmount = 1;
};

class AppKeyMediation {
  public:
    static constexpr const char* kKey = "appKeyMediation";
    static constexpr int kNotReady = 509;

    explicit AppKeyMediation(SdkSystem& sdk);
    static AppKeyMediation& Get() { return SdkSystem::Current().appKeyMediation(); }

    void Init(const std::string& appKey);
    bool initialized() const { return initialized_; }
    Signal<> initializationCompleted;
    void SetManualLoadRewardedVideo(bool manual) { manualRewarded_ = manual; }
    void SetMetaData(const std::string& key, const std::string& value) { metaData_[key] = value; }
    std::string MetaData(const std::string& key) const;
    // Opens the test suite (only when the metadata "is_test_suite" is "enable" before Init).
    void LaunchTestSuite();
    void OnApplicationPause(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialAd_.ready(); }
    void ShowInterstitial(const std::string& placement = "");
    void LoadRewardedVideo();
    bool IsRewardedVideoAvailable() const { return rewardedAd_.ready(); }
    void ShowRewardedVideo(const std::string& placement = "");

    struct InterstitialEvents {
        Signal<const MediationAdInfo&> ready;
        Signal<const MediationError&> loadFailed;
        Signal<const MediationAdInfo&> opened;
        Signal<const MediationAdInfo&> clicked;
        Signal<const MediationAdInfo&> showSucceeded;
        Signal<const MediationError&, const MediationAdInfo&> showFailed;
        Signal<const MediationAdInfo&> closed;
    };
    struct RewardedEvents {
        Signal<const MediationAdInfo&> opened;
        Signal<const MediationAdInfo&> closed;
        Signal<const MediationAdInfo&> available;
        Signal<> unavailable;
        Signal<const MediationError&, const MediationAdInfo&> showFailed;
        Signal<const RewardPlacement&, const MediationAdInfo&> rewarded;
        Signal<const RewardPlacement&, const MediationAdInfo&> clicked;
        Signal<const MediationError&> loadFailed;
        Signal<const MediationAdInfo&> ready;
    };
    InterstitialEvents interstitial;
    RewardedEvents rewarded;
    // Null data: the SDK had nothing to report for the impression.
    Signal<const std::optional<ImpressionData>&> impressionDataReady;

  private:
    MediationAdInfo Info(const LoadedAd& ad, const std::string& placement, const char* unit) const;
    bool threaded() const;

    SdkSystem& sdk_;
    AdInventory interstitialAd_, rewardedAd_;
    std::map<std::string, std::string> metaData_;
    bool initializing_ = false, initialized_ = false;
    bool manualRewarded_ = false, paused_ = false;
};

}  // namespace engine::sdk
