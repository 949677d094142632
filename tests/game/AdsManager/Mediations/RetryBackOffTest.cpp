/*
 * Measures the pauses between failed ad loads for two networks and two ad kinds, then checks that
 * a successful load restarts the sequence. Each row of the table supplies a function that
 * subscribes to the load failures and returns another that asks for a load. The test records the
 * game time of every failure, turns the times into gaps and compares these with the expected
 * delays. Fill rates are switched while the scene runs, so their order relative to the Advance
 * calls matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/sdk/AppKeyMediation.h"
#include "engine/sdk/UnitMediation.h"
#include "game/Services/ServicesScene.h"

using namespace game;
using engine::sdk::AppKeyMediation;
using engine::sdk::UnitMediation;

namespace {

// One network and ad kind under test. The sandboxKey selects the network whose fill rate is
// changed halfway through, so it has to match the network that wire subscribes to.
struct RetryCase {
    const char* name;
    const char* sandboxKey;
    // Subscribes `note` to the kind's load failures; returns what asks that kind for a load.
    std::function<std::function<void()>(test::ServicesScene&, std::vector<engine::sdk::Connection>&,
                                        std::function<void()> note)>
        wire;
};

const RetryCase kCases[] = {
    {"first network, interstitial", UnitMediation::kKey,
     [](test::ServicesScene& s, std::vector<engine::sdk::Connection>& connections,
        std::function<void()> note) -> std::function<void()> {
         // The connection goes into the caller's vector so that it outlives this lambda.
         connections.push_back(UnitMediation::Get().interstitial.loadFailed.Subscribe(
             [note](const std::string&, const engine::sdk::AdErrorInfo&) { note(); }));
         // The scene is captured by reference, so the returned function may only be called while
         // that scene exists.
         return [&s] { s.ads->max->LoadInterstitialAd(); };
     }},
    {"first network, rewarded", UnitMediation::kKey,
     [](test::ServicesScene& s, std::vector<engine::sdk::Connection>& connections,
        std::function<void()> note) -> std::function<void()> {
         connections.push_back(UnitMediation::Get().rewarded.loadFailed.Subscribe(
             [note](const std::string&, const engine::sdk::AdErrorInfo&) { note(); }));
         return [&s] { s.ads->max->LoadRewardedAd(); };
     }},
    {"second network, interstitial", AppKeyMediation::kKey,
     [](test::ServicesScene& s, std::vector<engine::sdk::Connection>& connections,
        std::function<void()> note) -> std::function<void()> {
         connections.push_back(AppKeyMediation::Get().interstitial.loadFailed.Subscribe(
             [note](const engine::sdk::MediationError&) { note(); }));
         return [&s] { s.ads->ironSource->LoadInterstitialAd(); };
     }},
    {"second network, rewarded", AppKeyMediation::kKey,
     [](test::ServicesScene& s, std::vector<engine::sdk::Connection>& connections,
        std::function<void()> note) -> std::function<void()> {
         connections.push_back(AppKeyMediation::Get().rewarded.loadFailed.Subscribe(
             [note](const engine::sdk::MediationError&) { note(); }));
         return [&s] { s.ads->ironSource->LoadRewardedAd(); };
     }},
};

// Gives one gap fewer than there are times: {1, 3, 7} becomes {2, 4}. Starting at index 1 also
// makes an empty or single-entry list give no gaps.
std::vector<float> Gaps(const std::vector<float>& times) {
    std::vector<float> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
}

void ExpectGaps(const std::vector<float>& actual, const std::vector<float>& expected, const char* name) {
    // The size check comes first because the loop indexes both lists. A failed ASSERT leaves only
    // this helper, not the calling test.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    // A failed load answers on the frame after it was asked for: at most two frames on top of the delay.
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i] + 0.02f, 0.02f) << name << " #" << i;
}

TEST(RetryBackOff, FailedLoadsWait2To64SecondsAndOneSuccessResetsTheSequence) {
    for (const RetryCase& c : kCases) {
        engine::test::TempFolder folder;
        engine::sdk::Sandbox sandbox = test::QuickSandbox();
        // Both networks fail at once with no load time, so the measured gaps consist of the retry
        // delay and a frame or two.
        for (const char* key : {UnitMediation::kKey, AppKeyMediation::kKey}) {
            sandbox.network(key).fillRate = 0;
            sandbox.network(key).loadSecondsMin = sandbox.network(key).loadSecondsMax = 0;
        }
        test::ServicesScene scene(folder.path(), sandbox);
        std::vector<float> failures;
        std::vector<engine::sdk::Connection> connections;
        // Subscribing before Boot catches the very first failure, from which the first gap is
        // measured.
        std::function<void()> load =
            c.wire(scene, connections, [&failures] { failures.push_back(engine::Time::time()); });
        scene.Boot();
        // The seven gaps add up to 2+4+8+16+32+64+64 = 190 s. The remaining 6 s cover start-up and
        // the frames lost on each load, while a ninth failure would need another 64 s.
        scene.Advance(196);
        ASSERT_GE(failures.size(), 8u) << c.name;
        failures.resize(8);
        ExpectGaps(Gaps(failures), {2, 4, 8, 16, 32, 64, 64}, c.name);

        scene.sandbox().network(c.sandboxKey).fillRate = 1;
        // The eighth failure came at about 190 s, so its retry is still roughly 58 s away and
        // falls within these 70 s.
        scene.Advance(70);  // the pending 64 s retry loads
        scene.sandbox().network(c.sandboxKey).fillRate = 0;
        failures.clear();
        // The successful load ended the retries, so the test asks for the next one itself. It
        // fails at once and again after 2 s; the third failure would be 4 s later, outside the 2.5
        // s window, which leaves exactly one gap.
        load();
        scene.Advance(2.5f);
        ExpectGaps(Gaps(failures), {2}, c.name);
    }
}

}  // namespace
