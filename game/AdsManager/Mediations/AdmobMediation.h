#pragma once
// The app-open and banner network: an app-open ad shown when the app comes back to the foreground (outside
// the full-screen cool-down, and only while less than four hours old), and the collapsible adaptive banner
// that a fresh load replaces every bannerRefreshTime seconds while it is on screen. Its SDK is asked to
// deliver every ad event on the main thread.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/Signal.h"
#include "game/AdsManager/Settings/AdmobSettings.h"

namespace game {

class AdmobMediation : public engine::Component {
  public:
    bool isInitialized = false;
    std::shared_ptr<const AdmobSettings> admobSettings;
    std::string appOpenAdUnitId, bannerAdUnitId;
    std::string testDeviceId;
    bool useCollapsibleBanner = false;
    std::shared_ptr<engine::sdk::AppOpenAd> appOpenAd;
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
    // Local clock ticks (100 ns, as game::DateTime counts them) at which the loaded app-open ad expires.
    int64_t appOpenExpireTime = 0;
    std::shared_ptr<engine::sdk::BannerView> bannerView;
    std::shared_ptr<engine::sdk::BannerView> currentBannerView;
    float bannerRefreshTime = 15;
    bool isLoadAdmobAds = false;
    engine::SequenceHandle refreshBannerSequence;

    bool IsShowingBannerAd() const { return isShowingBannerAd_; }
    bool IsInitialized() const { return isInitialized; }
    bool IsAppOpenAdAvailable() const;

    virtual void LoadAdsSettings();
    virtual void Initialize();
    virtual void ShowAppOpenAd(bool ignoreAdDuration);
    void LoadAppOpenAd();
    void OnAppStateChanged(engine::sdk::AppState state);
    void CreateBannerView();
    void LoadBannerAd();
    virtual void ShowBannerAd();
    virtual void HideBannerAd();
    void SetBannerRefreshTime(float seconds) { bannerRefreshTime = seconds; }
    void ShowAdInspector();

    void Start() override;
    void OnDestroy() override;

  private:
    engine::Sequence RefreshBannerAd();
    void StopRefresh();
    void StartRefresh();
    void OnBannerLoaded(const std::shared_ptr<engine::sdk::BannerView>& loaded);
    void OnBannerLoadFailed(const engine::sdk::AdError& error);

    bool isShowingBannerAd_ = false;
    std::vector<engine::sdk::Connection> connections_;
};

}  // namespace game
