#pragma once
// The second mediation network (key "ironSource"): one interstitial and one manually loaded rewarded
// video. Loaded ads are recorded with their revenue in the ad manager's collections; failed loads retry
// after 2, 4, 8, 16, 32, then 64 s; closed or failed shows load again. Rewards and impression reports
// (raised on the SDK's thread) reach the game through ExecuteOnMainThread, drained every frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AppKeyMediation.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/sdk/Signal.h"
#include "game/AdsManager/Mediations/MediationWrapper.h"
#include "game/AdsManager/Mediations/RewardLedger.h"
#include "game/AdsManager/Settings/IronSourceSettings.h"

namespace game {

class IronSourceMediation : public MediationWrapper {
  public:
    static constexpr const char* kKey = "ironSource";

    std::shared_ptr<const IronSourceSettings> ironSourceSettings;
    std::string appKey;
    int retryInterstitialAttempt = 0, retryRewardedAttempt = 0;
    std::function<void()> OnRewardEarned;
    engine::sdk::MainThreadQueue ExecuteOnMainThread;

    void LoadAdsSettings() override;
    void Initialize() override;
    bool IsInterstitialAdReady() override;
    void ShowInterstitialAd() override;
    void LoadInterstitialAd() override;
    bool IsRewardedAdReady() override;
    void ShowRewardedAd(std::function<void()> OnCompleted) override;
    void LoadRewardedAd() override;
    void EnableTestSuite();
    void ShowTestSuite();
    void LaunchTestSuite();
    void OnApplicationPause(bool isPaused);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnInitializationCompleted();
    void SetUpInterstitial();
    void SetUpRewarded();
    void ImpressionDataReadyEvent(const std::optional<engine::sdk::ImpressionData>& data);

    RewardLedger rewards_;
    std::vector<engine::sdk::Connection> connections_;  // after the queue: gone before it
};

}  // namespace game
