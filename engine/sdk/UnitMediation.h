#pragma once
// Stand-in of a mediation SDK addressed by ad unit: interstitial, rewarded and banner ad units, local
// extra parameters per unit (a header-bidding response rides along this way), a mediation debugger.
// Notifications carry the ad's information: revenue, the network that filled, unit, format, placement.
// Revenue and reward notifications come on the SDK's own thread when the sandbox says so; the others on
// the main thread. Sandbox key: "unitMediation".
#include <map>
#include <string>

#include "engine/core/Vector.h"
#include "engine/sdk/AdInventory.h"
#include "engine/sdk/Signal.h"

namespace engine::sdk {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // "INTER", "REWARDED", "BANNER"
    std::string networkName;
    std::string placement;
    double revenue = 0;
    std::string creativeIdentifier;  // names the one loaded ad
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;  // as the ad network names the reward; the game decides what it pays
    int amount = 1;
};

enum class BannerPosition { BottomCenter, TopCenter };

class UnitMediation {
  public:
    static constexpr const char* kKey = "unitMediation";
    static constexpr int kNotReady = -24;

    explicit UnitMediation(SdkSystem& sdk) : sdk_(sdk) {}
    static UnitMediation& Get() { return SdkSystem::Current().unitMediation(); }

    // The account's key; kept, never written to the log. Initialisation fails without one.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    Signal<> onSdkInitialized;

    struct FullScreenEvents {
        Signal<const std::string&, const AdInfo&> loaded;
        Signal<const std::string&, const AdErrorInfo&> loadFailed;
        Signal<const std::string&, const AdInfo&> displayed;
        Signal<const std::string&, const AdErrorInfo&, const AdInfo&> displayFailed;
        Signal<const std::string&, const AdInfo&> clicked;
        Signal<const std::string&, const AdInfo&> hidden;
        Signal<const std::string&, const AdInfo&> revenuePaid;
    };
    FullScreenEvents interstitial, rewarded;
    Signal<const std::string&, const AdReward&, const AdInfo&> rewardReceived;

    struct BannerEvents {
        Signal<const std::string&, const AdInfo&> loaded;
        Signal<const std::string&, const AdErrorInfo&> loadFailed;
        Signal<const std::string&, const AdInfo&> clicked;
        Signal<const std::string&, const AdInfo&> revenuePaid;
        Signal<const std::string&, const AdInfo&> expanded;
        Signal<const std::string&, const AdInfo&> collapsed;
    };
    BannerEvents banner;

    void LoadInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit) const;
    void ShowInterstitial(const std::string& unit, const std::string& placement = "",
                          const std::string& customData = "");
    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit) const;
    void ShowRewardedAd(const std::string& unit, const std::string& placement = "",
                        const std::string& customData = "");
    void SetInterstitialLocalExtraParameter(const std::string& unit, const std::string& key,
                                            std::string value);
    void SetRewardedAdLocalExtraParameter(const std::string& unit, const std::string& key, std::string value);
    void SetBannerLocalExtraParameter(const std::string& unit, const std::string& key, std::string value);
    std::string LocalExtraParameter(const std::string& unit, const std::string& key) const;

    // A banner is created hidden and starts loading at once.
    void CreateBanner(const std::string& unit, BannerPosition position);
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    void SetBannerBackgroundColor(const std::string& unit, Color color);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    bool BannerVisible(const std::string& unit) const;
    std::string BannerExtraParameter(const std::string& unit, const std::string& key) const;

    void ShowMediationDebugger();

  private:
    struct Unit {
        std::unique_ptr<AdInventory> inventory;
        std::map<std::string, std::string> extras;
    };
    struct Banner {
        bool created = false, loaded = false, visible = false;
        Color background = Color::White();
        std::map<std::string, std::string> extras;
        int owner = 0;
    };
    Unit& UnitFor(const std::string& unit, AdFormat format);
    void Load(const std::string& unit, AdFormat format, FullScreenEvents& events);
    void Show(const std::string& unit, AdFormat format, FullScreenEvents& events,
              const std::string& placement);
    AdInfo Info(const std::string& unit, const char* format, const LoadedAd& ad,
                const std::string& placement) const;
    bool threaded() const;

    SdkSystem& sdk_;
    std::string sdkKey_;
    bool initializing_ = false, initialized_ = false;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    std::map<std::string, Banner> banners_;
};

}  // namespace engine::sdk
