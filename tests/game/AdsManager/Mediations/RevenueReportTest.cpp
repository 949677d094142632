/*
 * Checks which reports leave the game when an ad impression pays, in what order and with what
 * exact JSON text. Each case raises a paid event on an SDK double or calls the manager's handler,
 * and the events added since then are compared with the expected list. The two mediation networks
 * send an analytics event followed by two attribution events. The app-open and native ads send
 * just the two attribution events. Parameters are compared as serialized text, so key order and
 * number formatting are part of what is fixed here.
 */
#include <gtest/gtest.h>

#include "engine/sdk/AppKeyMediation.h"
#include "engine/sdk/UnitMediation.h"
#include "game/AdsManager/Mediations/RevenueReport.h"
#include "game/AdsManager/Settings/AttributionSettings.h"
#include "game/Services/ServicesScene.h"

using namespace game;
using nlohmann::ordered_json;

namespace {

// One expected report. The params member holds compact JSON text with its keys in sending order.
struct Sent {
    std::string sdk, name, params;
};

// The pay function triggers the revenue, expected lists the reports in sending order, and logLine
// is a fragment that has to appear in the log.
struct ReportCase {
    const char* name;
    std::function<void(test::ServicesScene&)> pay;
    std::vector<Sent> expected;
    const char* logLine;
};

// Events carry a fingerprint of the token, so the expected text is built from the same
// fingerprint.
std::string Token() {
    return engine::sdk::SecretFingerprint(AttributionSettings::RevenueEventToken());
}
// 1500 micros as the plugins convert them: single precision, widened.
std::string Micros1500() {
    // Widening the float keeps its rounding error, so the text has more digits than 0.0015 and
    // cannot be written as a plain literal.
    return ordered_json(static_cast<double>(1500.f / 1000000.f)).dump();
}

TEST(RevenueReport, EveryPaidImpressionSendsItsReportsWithFixedNamesInOrder) {
    const ReportCase cases[] = {
        {"second mediation network",
         [](test::ServicesScene&) {
             // The instance name becomes the analytics ad_unit_name, while attribution receives
             // the ad format as its unit. Mixing up the two fields would show in the expected
             // text.
             engine::sdk::AppKeyMediation::Get().impressionDataReady.Emit(
                 engine::sdk::ImpressionData{0.0123, "NetA", "NetA instance", "rewarded_video", "Home"});
         },
         {{"analytics", "ad_impression",
           R"({"ad_platform":"ironSource","ad_source":"NetA","ad_unit_name":"NetA instance","ad_format":"rewarded_video","currency":"USD","value":0.0123})"},
          {"attribution", "ad_revenue",
           R"({"source":"ironsource_sdk","revenue":0.0123,"currency":"USD","network":"NetA","unit":"rewarded_video","placement":"Home"})"},
          {"attribution", "event", R"({"token":")" + Token() + R"(","revenue":0.0123,"currency":"USD"})"}},
         "ironSource Ad Revenue: 0.0123"},
        {"first mediation network",
         [](test::ServicesScene& s) {
             // The id is read from the wrapper but the expected text spells it out, so the case
             // also depends on the configured test id. The value "c1" appears in none of the
             // reports.
             engine::sdk::UnitMediation::Get().interstitial.revenuePaid.Emit(
                 s.ads->max->interstitialAdUnitId,
                 engine::sdk::AdInfo{s.ads->max->interstitialAdUnitId, "INTER", "NetB", "Win", 0.004, "c1"});
         },
         {{"analytics", "ad_impression",
           R"({"ad_platform":"AppLovin","ad_source":"NetB","ad_unit_name":"test-interstitial-android","ad_format":"INTER","currency":"USD","value":0.004})"},
          {"attribution", "ad_revenue",
           R"({"source":"applovin_max_sdk","revenue":0.004,"currency":"USD","network":"NetB","unit":"test-interstitial-android","placement":"Win"})"},
          {"attribution", "event", R"({"token":")" + Token() + R"(","revenue":0.004,"currency":"USD"})"}},
         "Interstitial Ad Revenue: 0.004"},
        {"app-open ad",
         [](test::ServicesScene& s) {
             // Euros are used here to show that the currency comes from the event and is not fixed
             // to USD.
             s.ads->admob->appOpenAd->onAdPaid.Emit({1500, "EUR"});
         },
         {{"attribution", "ad_revenue",
           R"({"source":"admob_sdk","revenue":)" + Micros1500() +
               R"(,"currency":"EUR","network":"Sandbox Network"})"},
          {"attribution", "event",
           R"({"token":")" + Token() + R"(","revenue":)" + Micros1500() + R"(,"currency":"EUR"})"}},
         "Track App Open Ad Revenue: "},
        {"native ad",
         [](test::ServicesScene& s) {
             // This calls the manager's handler directly, without an ad object. Its revenue report
             // has no network key, unlike that of the app-open ad.
             s.ads->ImmersiveAdsHandleAdPaidEvent({1500, "EUR"});
         },
         {{"attribution", "ad_revenue",
           R"({"source":"admob_sdk","revenue":)" + Micros1500() + R"(,"currency":"EUR"})"},
          {"attribution", "event",
           R"({"token":")" + Token() + R"(","revenue":)" + Micros1500() + R"(,"currency":"EUR"})"}},
         "Track Immersive Ad Revenue: "},
    };
    for (const ReportCase& c : cases) {
        // Each case gets its own folder and scene, so stored data and events from one case cannot
        // reach the next.
        engine::test::TempFolder folder;
        test::ServicesScene scene(folder.path());
        scene.Boot();
        scene.Advance(2);
        // The app-open case dereferences this pointer, so the ad has to be loaded before pay runs.
        ASSERT_TRUE(scene.ads->admob->appOpenAd) << c.name;
        // Booting may already have sent events. Only those from this index on belong to the
        // payment.
        size_t before = scene.Events().size();
        c.pay(scene);
        scene.Step();
        std::vector<ordered_json> events = scene.Events();
        // This has to stop the test on a mismatch, because the loop below indexes past the earlier
        // events by the expected count.
        ASSERT_EQ(events.size() - before, c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const ordered_json& e = events[before + i];
            EXPECT_EQ(e["sdk"], c.expected[i].sdk) << c.name;
            EXPECT_EQ(e["name"], c.expected[i].name) << c.name;
            // The ordered JSON type keeps keys in insertion order, so the dump also reveals a
            // reordered key.
            EXPECT_EQ(e["params"].dump(), c.expected[i].params) << c.name;
        }
        EXPECT_TRUE(scene.log().Contains(c.logLine)) << c.name;
        // The log must not contain the token itself, whichever path reported the revenue.
        EXPECT_FALSE(scene.log().Contains(AttributionSettings::RevenueEventToken())) << c.name;
    }
}

TEST(RevenueReport, MicrosConvertInSinglePrecision) {
    // An exact comparison is meant here: 1500 micros are 0.0015 units, and the float result
    // differs from the double 0.0015 by far less than 1e-9, yet is not equal to it.
    EXPECT_EQ(RevenueReport::MicrosToRevenue(1500), static_cast<double>(1500.f / 1000000.f));
    EXPECT_NEAR(RevenueReport::MicrosToRevenue(1500), 0.0015, 1e-9);
    EXPECT_NE(RevenueReport::MicrosToRevenue(1500), 0.0015) << "not computed in double precision";
    EXPECT_EQ(RevenueReport::Format(0.0123), "0.0123");
}

}  // namespace
