#pragma once
// Identifiers of this app at the first mediation network, from the settings asset "AdsSettings/MAXSettings".
// maxSdkKey is the account's secret key: it is never written to the log.
#include <memory>
#include <string>

namespace game {

class MAXSettings {
  public:
    static constexpr const char* kResourcePath = "AdsSettings/MAXSettings";

    std::string version;
    std::string maxSdkKey;
    std::string androidBannerAdUnitID;
    std::string androidInterstitialAdUnitID;
    std::string androidRewardedAdUnitID;
    std::string iOSBannerAdUnitID;
    std::string iOSInterstitialAdUnitID;
    std::string iOSRewardedAdUnitID;

    // The asset, or null after one error line saying what was expected.
    static std::shared_ptr<const MAXSettings> LoadInstance();

    template <class F>
    static void Describe(F& f) {
        f.Field("version", &MAXSettings::version);
        f.Field("maxSdkKey", &MAXSettings::maxSdkKey);
        f.Field("androidBannerAdUnitID", &MAXSettings::androidBannerAdUnitID);
        f.Field("androidInterstitialAdUnitID", &MAXSettings::androidInterstitialAdUnitID);
        f.Field("androidRewardedAdUnitID", &MAXSettings::androidRewardedAdUnitID);
        f.Field("iOSBannerAdUnitID", &MAXSettings::iOSBannerAdUnitID);
        f.Field("iOSInterstitialAdUnitID", &MAXSettings::iOSInterstitialAdUnitID);
        f.Field("iOSRewardedAdUnitID", &MAXSettings::iOSRewardedAdUnitID);
    }
};

}  // namespace game
