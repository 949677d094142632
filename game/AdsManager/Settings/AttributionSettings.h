#pragma once
// The attribution service's identifier of the one revenue event every ad network reports into, from the
// settings asset "AdsSettings/AttributionSettings". It is an account secret: never written to the log.
#include <memory>
#include <string>

namespace game {

class AttributionSettings {
  public:
    static constexpr const char* kResourcePath = "AdsSettings/AttributionSettings";

    std::string revenueEventToken;

    static std::shared_ptr<const AttributionSettings> LoadInstance();
    // The token of the loaded asset, or empty (with the asset's error line once) when it is missing.
    static const std::string& RevenueEventToken();

    template <class F>
    static void Describe(F& f) {
        f.Field("revenueEventToken", &AttributionSettings::revenueEventToken);
    }
};

}  // namespace game
