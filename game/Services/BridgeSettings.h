#pragma once
// The pages the game opens, settings of the build: the app's store listing, the terms of service and the
// privacy policy. Asset "Services/BridgeSettings".
#include <memory>
#include <string>

namespace game {

class BridgeSettings {
  public:
    static constexpr const char* kResourcePath = "Services/BridgeSettings";

    std::string rateUrl;
    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;

    static std::shared_ptr<const BridgeSettings> LoadInstance();

    template <class F>
    static void Describe(F& f) {
        f.Field("rateUrl", &BridgeSettings::rateUrl);
        f.Field("termsOfServiceUrl", &BridgeSettings::termsOfServiceUrl);
        f.Field("privacyPolicyUrl", &BridgeSettings::privacyPolicyUrl);
    }
};

}  // namespace game
