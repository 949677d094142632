#pragma once
// Identifiers of this app at the app-open and banner network, from the settings asset
// "AdsSettings/AdmobSettings".
#include <memory>
#include <string>

namespace game {

class AdmobSettings {
  public:
    static constexpr const char* kResourcePath = "AdsSettings/AdmobSettings";

    bool useCollapsibleBanner = false;
    std::string androidBannerAdUnitID;
    std::string androidAppOpenAdUnitID;
    std::string iOSBannerAdUnitID;
    std::string iOSAppOpenAdUnitID;
    std::string testDeviceId;

    // The asset, or null after one error line saying what was expected.
    static std::shared_ptr<const AdmobSettings> LoadInstance();

    template <class F>
    static void Describe(F& f) {
        f.Field("useCollapsibleBanner", &AdmobSettings::useCollapsibleBanner);
        f.Field("androidBannerAdUnitID", &AdmobSettings::androidBannerAdUnitID);
        f.Field("androidAppOpenAdUnitID", &AdmobSettings::androidAppOpenAdUnitID);
        f.Field("iOSBannerAdUnitID", &AdmobSettings::iOSBannerAdUnitID);
        f.Field("iOSAppOpenAdUnitID", &AdmobSettings::iOSAppOpenAdUnitID);
        f.Field("testDeviceId", &AdmobSettings::testDeviceId);
    }
};

}  // namespace game
