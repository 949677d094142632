/*
 * Passes paid-impression data on to the analytics and attribution services and converts the
 * amounts they carry. The senders keep no state and can be called in any order; the two converters
 * are pure functions.
 */
#include "game/AdsManager/Mediations/RevenueReport.h"

#include <charconv>

#include "engine/sdk/Analytics.h"
#include "game/AdsManager/Settings/AttributionSettings.h"

namespace game {

void RevenueReport::SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                     const std::string& adUnitName, const std::string& adFormat,
                                     double value) {
    // The currency is fixed here, so value must already be in US dollars.
    engine::sdk::Analytics::Get().LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                                             {"ad_source", adSource},
                                                             {"ad_unit_name", adUnitName},
                                                             {"ad_format", adFormat},
                                                             {"currency", std::string("USD")},
                                                             {"value", value}});
}

void RevenueReport::SendAdRevenue(const engine::sdk::AdRevenueReport& report) {
    engine::sdk::Attribution::Get().TrackAdRevenue(report);
}

void RevenueReport::SendRevenueEvent(double revenue, const std::string& currency) {
    engine::sdk::Attribution::Get().TrackEvent({AttributionSettings::RevenueEventToken(), revenue, currency});
}

double RevenueReport::MicrosToRevenue(int64_t micros) {
    // A float holds whole numbers exactly only up to 16,777,216, so larger micro amounts are
    // rounded before the division; 12300 micros becomes about 0.0123.
    float value = static_cast<float>(micros);
    return static_cast<double>(value / 1000000.f);
}

std::string RevenueReport::Format(double value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is built from the range it returns.
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace game
