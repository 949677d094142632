#pragma once
// Identifiers of this app at the fallback network, from the settings asset "AdsSettings/BackupAdsSettings".
#include <memory>
#include <string>

namespace game {

class BackupAdsSettings {
  public:
    static constexpr const char* kResourcePath = "AdsSettings/BackupAdsSettings";

    std::string androidGameID;
    std::string iOSGameID;
    std::string androidInterstitialAdUnitID;
    std::string androidRewardedAdUnitID;
    std::string iOSInterstitialAdUnitID;
    std::string iOSRewardedAdUnitID;

    // The asset, or null after one error line saying what was expected.
    static std::shared_ptr<const BackupAdsSettings> LoadInstance();

    template <class F>
    static void Describe(F& f) {
        f.Field("androidGameID", &BackupAdsSettings::androidGameID);
        f.Field("iOSGameID", &BackupAdsSettings::iOSGameID);
        f.Field("androidInterstitialAdUnitID", &BackupAdsSettings::androidInterstitialAdUnitID);
        f.Field("androidRewardedAdUnitID", &BackupAdsSettings::androidRewardedAdUnitID);
        f.Field("iOSInterstitialAdUnitID", &BackupAdsSettings::iOSInterstitialAdUnitID);
        f.Field("iOSRewardedAdUnitID", &BackupAdsSettings::iOSRewardedAdUnitID);
    }
};

}  // namespace game
