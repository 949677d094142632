/*
 * Checks the lines that analytics and attribution calls leave in the scene's events.jsonl, and the
 * analytics dependency check. The log tests send events through the scene's SDK objects and read
 * the file back, either parsed with EventLog::ReadAll or as raw text when the exact characters
 * matter. Both senders write to the same file, so the position of a line gives the order of the
 * calls.
 */
#include <gtest/gtest.h>

#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/SdkScene.h"

using namespace engine;
using namespace engine::sdk;

TEST(EventLog, AnalyticsAndAttributionLinesInSendOrderWithParametersInTheGivenOrder) {
    test::SdkScene scene;
    // Moving the clock before the first event gives its time field a value other than zero, which
    // is checked as 1.5 below.
    scene.harness.Advance(1.5f);
    Analytics& analytics = scene.sdk().analytics();
    analytics.LogEvent("ad_impression", {{"ad_platform", std::string("P")},
                                         {"currency", std::string("USD")},
                                         {"value", 0.0123},
                                         {"ad_format", std::string("INTER")}});
    scene.sdk().attribution().TrackAdRevenue({"some_sdk", 0.0015, "EUR", "net", "", ""});
    scene.sdk().attribution().TrackEvent({"abcdef", 0.0015, "EUR"});
    analytics.LogEvent("LevelLoaded_07");

    auto lines = EventLog::ReadAll(scene.folder / "events.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["sdk"], "analytics");
    EXPECT_EQ(lines[0]["name"], "ad_impression");
    EXPECT_NEAR(lines[0]["t"].get<double>(), 1.5, 1e-6);
    // The keys are collected in iteration order because that order is part of the format. Sorted
    // by name they would come out as ad_format, ad_platform, currency, value, and the comparison
    // would fail.
    std::vector<std::string> order;
    for (auto& [key, value] : lines[0]["params"].items()) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"ad_platform", "currency", "value", "ad_format"}));
    EXPECT_DOUBLE_EQ(lines[0]["params"]["value"].get<double>(), 0.0123);
    EXPECT_EQ(lines[1]["sdk"], "attribution");
    EXPECT_EQ(lines[1]["name"], "ad_revenue");
    // Comparing the dumped text catches a changed key order, an extra key and a different number
    // format in one check.
    EXPECT_EQ(lines[1]["params"].dump(),
              R"({"source":"some_sdk","revenue":0.0015,"currency":"EUR","network":"net"})");
    EXPECT_EQ(lines[2]["name"], "event");
    EXPECT_EQ(lines[2]["params"]["token"], SecretFingerprint("abcdef"));
    // An event sent without parameters still has a params object, so readers of the log don't need
    // a case for a missing one.
    EXPECT_EQ(lines[3]["params"].dump(), "{}");
}

TEST(EventLog, TheEventTokenNeverReachesTheFile) {
    test::SdkScene scene;
    scene.sdk().attribution().TrackEvent({"qwerty", std::nullopt, ""});
    std::string text = test::ReadText(scene.folder / "events.jsonl");
    EXPECT_EQ(text.find("qwerty"), std::string::npos);
    // Two tokens that differ in one letter must get different fingerprints; a constant placeholder
    // would pass the search above but make events impossible to tell apart.
    EXPECT_NE(SecretFingerprint("qwerty"), SecretFingerprint("qwertz"));
}

TEST(EventLog, CollectionSwitchedOffSendsNothing) {
    test::SdkScene scene;
    scene.sdk().analytics().SetAnalyticsCollectionEnabled(false);
    scene.sdk().analytics().LogEvent("x");
    EXPECT_TRUE(EventLog::ReadAll(scene.folder / "events.jsonl").empty());
}

TEST(Analytics, DependencyCheckFinishesOnTheMainThreadWithTheSandboxStatus) {
    struct Case {
        const char* name;
        DependencyStatus status;
    };
    const Case cases[] = {{"available", DependencyStatus::Available},
                          {"missing", DependencyStatus::UnavailableMissing},
                          {"whatever", DependencyStatus::UnavailableOther}};
    for (const Case& c : cases) {
        test::SdkScene scene;
        scene.sdk().sandbox().dependencies = c.name;
        std::optional<DependencyStatus> seen;
        // The scripted status is set before this call, and each case gets a new scene. The check
        // is still running after 0.1 seconds and has finished after 0.3 in total. An unknown name
        // such as "whatever" becomes UnavailableOther.
        scene.sdk().analytics().CheckAndFixDependenciesAsync().ContinueOnMainThread(
            [&](const Task<DependencyStatus>& t) { seen = t.Result(); });
        scene.harness.Advance(0.1f);
        EXPECT_FALSE(seen);
        scene.harness.Advance(0.2f);
        EXPECT_EQ(seen, c.status) << c.name;
    }
}
