/*
 * Turns each ad-revenue report or event into one JSON parameter object and appends it to the event
 * log, stamped with the game time of the call. The push token takes another path: it is only held
 * in memory, and the log message about it leaves out its value.
 */
#include "engine/sdk/Attribution.h"

#include "engine/core/Log.h"
#include "engine/sdk/EventLog.h"

namespace engine::sdk {

void Attribution::TrackAdRevenue(const AdRevenueReport& report) {
    EventLog::Params params = EventLog::Params::object();
    params["source"] = report.source;
    params["revenue"] = report.revenue;
    params["currency"] = report.currency;
    if (!report.network.empty()) params["network"] = report.network;
    if (!report.unit.empty()) params["unit"] = report.unit;
    if (!report.placement.empty()) params["placement"] = report.placement;
    sdk_.eventLog().Append(sdk_.gameTime(), "attribution", "ad_revenue", std::move(params));
}

void Attribution::TrackEvent(const AttributionEvent& event) {
    if (event.token.empty()) {
        Log::Warning("attribution: an event without an identifier was not sent; expected an event token");
        return;
    }
    EventLog::Params params = EventLog::Params::object();
    params["token"] = SecretFingerprint(event.token);
    // The test is on the optional, not on its value, so a revenue of 0 is still written. Without a
    // revenue the currency is left out too.
    if (event.revenue) {
        params["revenue"] = *event.revenue;
        params["currency"] = event.currency;
    }
    sdk_.eventLog().Append(sdk_.gameTime(), "attribution", "event", std::move(params));
}

void Attribution::SetPushToken(const std::string& token) {
    pushToken_ = token;
    Log::Info("attribution: push device token set");
}

}  // namespace engine::sdk
