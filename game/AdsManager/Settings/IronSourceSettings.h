#pragma once
// Identifiers of this app at the second mediation network, from the settings asset
// "AdsSettings/IronSourceSettings".
#include <memory>
#include <string>

namespace game {

class IronSourceSettings {
  public:
    static constexpr const char* kResourcePath = "AdsSettings/IronSourceSettings";

    std::string androidAppKey;
    std::string iOSAppKey;

    // The asset, or null after one error line saying what was expected.
    static std::shared_ptr<const IronSourceSettings> LoadInstance();

    template <class F>
    static void Describe(F& f) {
        f.Field("androidAppKey", &IronSourceSettings::androidAppKey);
        f.Field("iOSAppKey", &IronSourceSettings::iOSAppKey);
    }
};

}  // namespace game
