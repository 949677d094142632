/*
 * Checks the settings file that scripts the simulated SDKs: its defaults, how a file is laid over
 * them, and how mistakes are reported. Parse turns text into a sandbox or returns nothing and logs
 * a line with the source name, the path of the setting and what was expected. Load does the same
 * for a file and, on success, makes the result the current sandbox. That current sandbox is shared
 * by the whole process, so the test that changes it puts the defaults back at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/TempFolder.h"
#include "engine/sdk/Sandbox.h"

using namespace engine;
using namespace engine::sdk;

TEST(Sandbox, DefaultFillsEveryNetworkWithinOneToThreeSecondsWithARevenue) {
    Sandbox s = Sandbox::Default();
    // The key is added to each message because a failure inside the loop wouldn't otherwise tell
    // which network it concerns.
    for (const std::string& key : Sandbox::NetworkKeys()) {
        const NetworkScript& n = s.network(key);
        EXPECT_EQ(n.fillRate, 1) << key;
        EXPECT_EQ(n.loadSecondsMin, 1) << key;
        EXPECT_EQ(n.loadSecondsMax, 3) << key;
        EXPECT_GT(n.revenueMin, 0) << key;
        EXPECT_FALSE(n.name.empty()) << key;
    }
    EXPECT_TRUE(s.online);
    EXPECT_EQ(s.dependencies, "available");
    EXPECT_EQ(s.remoteConfig.fetch, FetchOutcome::Success);
}

// Settings are layered: the built-in values first, then the file's "default" entry, then the
// network's own entry. Alpha takes its fill rate of 0.5 from the second layer and its name and
// revenue from the third.
TEST(Sandbox, NetworksStartFromTheDefaultEntryAndOverrideWhatTheyName) {
    auto s = Sandbox::Parse(R"({
        "online": false,
        "networks": {
            "default": {"fillRate": 0.5, "loadSeconds": 2, "threadedNotifications": false},
            "unitMediation": {"name": "Alpha", "revenue": [0.004, 0.006],
                              "loads": [{"fill": false, "code": 7}, {"revenue": 0.01}], "shows": ["skip", "fail"]}
        },
        "remoteConfig": {"values": {"b": "2", "a": "1"}, "fetch": "throttled"},
        "messaging": {"token": "tok", "subscribe": "faulted", "messages": [{"at": 2, "title": "T", "data": {"k": "v"}}]}
    })",
                            "test");
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->online);
    const NetworkScript& alpha = s->network("unitMediation");
    EXPECT_EQ(alpha.name, "Alpha");
    EXPECT_EQ(alpha.fillRate, 0.5);
    // A single number for loadSeconds sets both ends of the range, so 2 becomes 2 to 2, while a
    // pair such as the revenue gives the lower and upper end.
    EXPECT_EQ(alpha.loadSecondsMin, 2);
    EXPECT_EQ(alpha.loadSecondsMax, 2);
    EXPECT_EQ(alpha.revenueMax, 0.006);
    ASSERT_EQ(alpha.loads.size(), 2u);
    EXPECT_EQ(alpha.loads[0].fill, false);
    EXPECT_EQ(alpha.loads[0].code, 7);
    // An outcome without a revenue leaves the field unset, which keeps it distinct from a revenue
    // of 0.
    EXPECT_FALSE(alpha.loads[0].revenue);
    EXPECT_EQ(alpha.loads[1].revenue, 0.01);
    EXPECT_EQ(alpha.shows, (std::deque<ShowOutcome>{ShowOutcome::Skip, ShowOutcome::Fail}));
    // This network has no entry in the file, yet it gets the fill rate and threading of the
    // "default" entry. Its name still comes from the built-in values, since that entry doesn't set
    // one.
    const NetworkScript& other = s->network("fallbackAds");
    EXPECT_EQ(other.fillRate, 0.5);
    EXPECT_FALSE(other.threadedNotifications);
    EXPECT_EQ(other.name, "Fallback Ads");
    // Remote values keep the file's order.
    ASSERT_EQ(s->remoteConfig.values.size(), 2u);
    EXPECT_EQ(s->remoteConfig.values[0].first, "b");
    EXPECT_EQ(s->remoteConfig.fetch, FetchOutcome::Throttled);
    EXPECT_EQ(s->messaging.token, "tok");
    EXPECT_EQ(s->messaging.subscribe, StepOutcome::Faulted);
    ASSERT_EQ(s->messaging.messages.size(), 1u);
    EXPECT_EQ(s->messaging.messages[0].data[0].second, "v");
}

TEST(Sandbox, ProblemsAreLoggedWithWhereAndWhatWasExpected) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Each row pairs a faulty text with the part of the message that must appear. Several rows
    // hold numbers that are valid JSON but too large for their field, so the range has to be
    // checked before conversion: 18446744073709551615 is 2^64 - 1 and would turn into -1 as a
    // signed number, which lies inside the allowed range.
    const Case cases[] = {
        {"[1]", "top level: expected a JSON object"},
        {"{", "expected a JSON object"},
        {R"({"networks": {"unitMediation": {"fillRate": 2}}})",
         "networks.unitMediation.fillRate: expected a number from"},
        {R"({"networks": {"nobody": {}}})", "networks.nobody: expected a network key"},
        {R"({"networks": {"fallbackAds": {"loadSeconds": [3, 1]}}})",
         "networks.fallbackAds.loadSeconds: expected a number or [min, max]"},
        {R"({"networks": {"fallbackAds": {"shows": ["maybe"]}}})",
         "networks.fallbackAds.shows[0]: expected \"complete\""},
        {R"({"networks": {"fallbackAds": {"loads": [{"fill": 1}]}}})",
         "networks.fallbackAds.loads[0].fill: expected true or false"},
        {R"({"remoteConfig": {"values": {"k": 3}}})", "remoteConfig.values.k: expected a text value"},
        {R"({"remoteConfig": {"fetch": "later"}})", "remoteConfig.fetch: expected \"success\""},
        {R"({"onlin": true})", "onlin: expected one of the known settings"},
        {R"({"messaging": {"permission": "yes"}})", "messaging.permission: expected \"completed\""},
        {R"({"seed": 1e400})", "expected a JSON object (" /* number overflow */},
        {R"({"remoteConfig": {"throttleSeconds": 1e300}})",
         "remoteConfig.throttleSeconds: expected a number from 0 to 31536000"},
        {R"({"messaging": {"messages": [{"at": 1e20}]}})",
         "messaging.messages[0].at: expected a number from 0"},
        {R"({"networks": {"default": {"loadSeconds": [0, 1e300]}}})",
         "networks.default.loadSeconds: expected a number or [min, max] with min <= max, both from 0 to "
         "31536000"},
        {R"({"networks": {"default": {"loads": [{"revenue": 1e30}]}}})",
         "networks.default.loads[0].revenue: expected a number from 0 to 1000"},
        {R"({"networks": {"default": {"failureCode": 99999999999}}})",
         "networks.default.failureCode: expected a whole number from -2147483648 to 2147483647"},
        {R"({"networks": {"default": {"showFailureCode": 18446744073709551615}}})",
         "showFailureCode: expected a whole number"},
        {R"({"seed": -1})", "seed: expected a whole number from 0"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // One mistake makes the whole text fail; no partly filled sandbox is returned.
        EXPECT_FALSE(Sandbox::Parse(c.json, "sandbox.json")) << c.json;
        EXPECT_TRUE(log.Contains(std::string("sandbox.json")) && log.Contains(c.fragment)) << c.json;
        // Exactly one line is expected, so a mistake must not set off follow-up messages that hide
        // the real cause.
        EXPECT_EQ(log.Lines().size(), 1u) << c.json;
    }
    // Input the parser must not read past or into: a NUL byte, and nesting deeper than any file of ours.
    const std::string unreadable[] = {
        std::string("{\"seed\": 3}") + '\0' + "{\"online\": false}",
        "{\"networks\": " + std::string(20000, '[') + std::string(20000, ']') + "}"};
    // The first text has a complete object before the NUL, so a parser that stopped there would
    // return a sandbox with seed 3. The second nests 20000 arrays, which must end in the ordinary
    // error and not in an exhausted stack.
    for (const std::string& text : unreadable) {
        LogCapture log;
        EXPECT_FALSE(Sandbox::Parse(text, "sandbox.json"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("sandbox.json: expected a JSON object"));
    }
}

TEST(Sandbox, LoadReplacesTheCurrentSandboxOnlyWhenTheFileIsGood) {
    test::TempFolder folder;
    test::WriteText(folder / "good.json", R"({"seed": 9})");
    test::WriteText(folder / "bad.json", R"({"seed": "nine"})");
    // An assertion, because the later checks compare against the seed that this file installs.
    ASSERT_TRUE(Sandbox::Load((folder / "good.json").string()));
    EXPECT_EQ(Sandbox::Current().seed, 9u);
    LogCapture log;
    EXPECT_FALSE(Sandbox::Load((folder / "bad.json").string()));
    EXPECT_FALSE(Sandbox::Load((folder / "missing.json").string()));
    EXPECT_TRUE(log.Contains("missing.json: expected a readable JSON file"));
    // A folder exists but can't be read as a file, so it has its own message, different from the
    // one for a missing file.
    EXPECT_FALSE(Sandbox::Load(folder.path().string()));
    EXPECT_TRUE(log.Contains("is a folder, not a file"));
    // Three failed loads later the seed is still 9: a bad file leaves the working settings in
    // place.
    EXPECT_EQ(Sandbox::Current().seed, 9u);
    // Without this reset, seed 9 would carry over into later tests in the same process that read
    // the current sandbox.
    Sandbox::SetCurrent(Sandbox::Default());
}
