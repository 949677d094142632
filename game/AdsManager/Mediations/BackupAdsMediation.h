#pragma once
// The fallback network, asked to show when neither mediation network has an ad ready. It loads its
// interstitial and rewarded placements once started, shows without being asked whether it is ready, and
// loads a placement again after each completed show. A skipped rewarded show gives nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/sdk/FallbackAds.h"
#include "engine/sdk/MainThreadQueue.h"
#include "game/AdsManager/Settings/BackupAdsSettings.h"

namespace game {

class BackupAdsMediation : public engine::Component,
                           public engine::sdk::FallbackInitializationListener,
                           public engine::sdk::FallbackLoadListener,
                           public engine::sdk::FallbackShowListener {
  public:
    bool isInitialized = false;
    std::shared_ptr<const BackupAdsSettings> backupAdsSettings;
    std::string backupAdsGameId, backupAdsInterstitialAdUnitId, backupAdsRewardedAdUnitId;
    std::function<void()> OnRewardEarned;
    engine::sdk::MainThreadQueue ExecuteOnMainThread;

    virtual void LoadAdsSettings();
    virtual void Initialize();
    virtual void ShowInterstitialAd();
    virtual void ShowRewardedAd(std::function<void()> OnCompleted);
    void BackupAdsLoadAd();

    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::sdk::FallbackInitError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, engine::sdk::FallbackLoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placement, engine::sdk::FallbackShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string& placement) override;
    void OnShowClick(const std::string& placement) override;
    void OnShowComplete(const std::string& placement, engine::sdk::ShowCompletionState state) override;

    void Update() override;
};

}  // namespace game
