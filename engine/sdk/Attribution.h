#pragma once
// Stand-in of an attribution SDK: ad-revenue reports, events by identifier with an optional revenue, and
// the push device token. Reports and events are appended to the event log as sdk "attribution" (names
// "ad_revenue" and "event"); an event's identifier is a secret of the app, so only its fingerprint
// (SecretFingerprint) is written.
#include <optional>
#include <string>

#include "engine/sdk/SdkSystem.h"

namespace engine::sdk {

struct AdRevenueReport {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network, unit, placement;  // empty: not set
};

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
};

class Attribution {
  public:
    explicit Attribution(SdkSystem& sdk) : sdk_(sdk) {}
    static Attribution& Get() { return SdkSystem::Current().attribution(); }

    void TrackAdRevenue(const AdRevenueReport& report);
    void TrackEvent(const AttributionEvent& event);
    void SetPushToken(const std::string& token);
    const std::string& pushToken() const { return pushToken_; }

  private:
    SdkSystem& sdk_;
    std::string pushToken_;
};

}  // namespace engine::sdk
