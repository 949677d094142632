/*
 * Checks how fetched settings reach the game: a fetch brings values in, activation puts them into
 * use, and defaults answer for keys the fetch didn't supply. Outcomes come from the sandbox script
 * or from a real request to a local HTTP server. The tests share a helper that starts a fetch and
 * steps the scene until its task has ended, since the continuation runs on the main thread that
 * the test itself drives.
 */
#include <gtest/gtest.h>

#include "engine/sdk/LocalHttpServer.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/SdkScene.h"

using namespace engine;
using namespace engine::sdk;

namespace {

struct FetchResult {
    std::optional<TaskStatus> status;
};

FetchResult Fetch(test::SdkScene& scene) {
    FetchResult r;
    // The continuation writes to a local through a reference, so the function must stay here until
    // the status has been set.
    scene.sdk().remoteConfig().FetchAsync(0).ContinueOnMainThread(
        [&r](const Task<>& t) { r.status = t.status(); });
    scene.StepUntil([&r] { return r.status.has_value(); });
    return r;
}

TEST(RemoteConfig, FetchOutcomesSetTheStatusTheReasonAndTheTask) {
    struct Case {
        FetchOutcome outcome;
        bool online;
        TaskStatus task;
        LastFetchStatus status;
        FetchFailureReason reason;
    };
    // The task's end and the recorded status are separate. Pending completes the task but leaves
    // the status at Pending, and a canceled fetch leaves it there too. The reason stays Invalid
    // unless the fetch failed. In the last row being offline overrides the scripted success.
    const Case cases[] = {
        {FetchOutcome::Success, true, TaskStatus::Completed, LastFetchStatus::Success,
         FetchFailureReason::Invalid},
        {FetchOutcome::Error, true, TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        {FetchOutcome::Throttled, true, TaskStatus::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Throttled},
        {FetchOutcome::Pending, true, TaskStatus::Completed, LastFetchStatus::Pending,
         FetchFailureReason::Invalid},
        {FetchOutcome::Canceled, true, TaskStatus::Canceled, LastFetchStatus::Pending,
         FetchFailureReason::Invalid},
        {FetchOutcome::Success, false, TaskStatus::Faulted, LastFetchStatus::Failure,
         FetchFailureReason::Error},
    };
    for (const Case& c : cases) {
        test::SdkScene scene;
        scene.sdk().sandbox().remoteConfig.fetch = c.outcome;
        scene.sdk().sandbox().online = c.online;
        FetchResult r = Fetch(scene);
        // The position in the table, taken from the element's address, names the failing row in
        // messages.
        int id = static_cast<int>(&c - cases);
        EXPECT_EQ(r.status, c.task) << id;
        EXPECT_EQ(scene.sdk().remoteConfig().Info().lastFetchStatus, c.status) << id;
        EXPECT_EQ(scene.sdk().remoteConfig().Info().lastFetchFailureReason, c.reason) << id;
        if (c.outcome == FetchOutcome::Throttled) {
            EXPECT_GT(scene.sdk().remoteConfig().Info().throttledEndTime, std::chrono::system_clock::now());
        }
    }
}

TEST(RemoteConfig, ValuesApplyOnlyOnceActivatedAndDefaultsFillTheRest) {
    test::SdkScene scene;
    RemoteConfig& config = scene.sdk().remoteConfig();
    scene.sdk().sandbox().remoteConfig.values = {{"adduration", "45"}, {"use_max", "true"}};
    config.SetDefaultsAsync({{"adduration", "15"}, {"ad_inhouse", ""}});
    ASSERT_EQ(Fetch(scene).status, TaskStatus::Completed);
    // The fetch has brought in "45", but the default "15" is still in use until activation.
    EXPECT_EQ(config.GetValue("adduration").StringValue(), "15");
    std::optional<bool> changed;
    config.ActivateAsync().ContinueOnMainThread([&](const Task<bool>& t) { changed = t.Result(); });
    scene.harness.Step(2);
    EXPECT_EQ(changed, true);
    EXPECT_EQ(config.GetValue("adduration").StringValue(), "45");
    EXPECT_EQ(config.GetValue("adduration").source, ValueSource::Remote);
    EXPECT_EQ(config.GetValue("ad_inhouse").source, ValueSource::Default);
    EXPECT_TRUE(config.GetValue("use_max").BooleanValue());
    // A key found in neither set reads as false and is not an error.
    EXPECT_FALSE(config.GetValue("missing").BooleanValue());
    // The keys of both sets are merged, with adduration listed once, and sorted: ad_inhouse comes
    // first because an underscore sorts before the letter d.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"ad_inhouse", "adduration", "use_max"}));
}

TEST(RemoteConfig, ValuesCanBeFetchedFromAnHttpAddress) {
    // Declared before the scene, so it is destroyed after it and stays reachable for as long as
    // the scene exists.
    test::LocalHttpServer server;
    server.Serve("/config.json", R"({"adduration": "50", "ad_timeout": 20, "nested": {"x": 1}})");
    test::SdkScene scene;
    scene.sdk().sandbox().remoteConfig.url = server.Url("/config.json");
    // The capture has to exist before the fetch, because the complaint about the nested value is
    // logged while the answer is read. That entry is skipped and the fetch still completes; the
    // plain number 20 is accepted and read as the text "20".
    LogCapture log;
    ASSERT_EQ(Fetch(scene).status, TaskStatus::Completed);
    // The values can be read right after the call without stepping the scene; it is the
    // continuation in the previous test that needs frames.
    scene.sdk().remoteConfig().ActivateAsync();
    EXPECT_EQ(scene.sdk().remoteConfig().GetValue("adduration").StringValue(), "50");
    EXPECT_EQ(scene.sdk().remoteConfig().GetValue("ad_timeout").StringValue(), "20");
    EXPECT_TRUE(log.Contains("nested: expected a text value"));

    // No route is registered for this path, so the server answers 404 and the task faults with the
    // general Error reason.
    scene.sdk().sandbox().remoteConfig.url = server.Url("/missing.json");
    EXPECT_EQ(Fetch(scene).status, TaskStatus::Faulted);
    EXPECT_EQ(scene.sdk().remoteConfig().Info().lastFetchFailureReason, FetchFailureReason::Error);
}

}  // namespace
