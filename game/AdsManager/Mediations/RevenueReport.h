#pragma once
// The reports every paid impression produces: the analytics event "ad_impression" with its six
// parameters in their fixed order, the attribution ad-revenue report, and the attribution revenue event
// under the app's revenue event token (a settings value, never logged).
#include <cstdint>
#include <string>

#include "engine/sdk/Attribution.h"

namespace game {

class RevenueReport {
  public:
    static void SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                 const std::string& adUnitName, const std::string& adFormat, double value);
    static void SendAdRevenue(const engine::sdk::AdRevenueReport& report);
    static void SendRevenueEvent(double revenue, const std::string& currency);

    // Micros to currency units the way the networks' plugins do it: in single precision, then widened.
    static double MicrosToRevenue(int64_t micros);
    // Shortest text that reads back as the same number ("0.0123").
    static std::string Format(double value);
};

}  // namespace game
