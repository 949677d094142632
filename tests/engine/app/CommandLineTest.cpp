/*
 * Checks ParseCommandLine by passing argument lists and reading either the filled options or the
 * error text. Success is tested on one list that carries many flags at once, and rejection on a
 * table of bad lists paired with a fragment of the expected reason. Real files and folders are
 * made in a scratch folder, since the parser also looks at what some paths lead to.
 */
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;

TEST(CommandLine, ReadsEveryFlag) {
    test::TempFolder folder;
    const std::string script = (folder / "s.txt").string(), sandbox = (folder / "sb.json").string();
    // Script and sandbox must name existing regular files to be accepted, so both are written
    // before parsing.
    test::WriteText(script, "at 0 quit\n");
    test::WriteText(sandbox, "{}");
    std::string error;
    auto o =
        ParseCommandLine({"--headless", "--scene",      "Scenes/Demo", "--data-dir",  "/tmp/d", "--screen",
                          "720x1560",   "--frames",     "30",          "--seconds",   "2.5",    "--script",
                          script,       "--screenshot", "a.png",       "--seed",      "7",      "--sandbox",
                          sandbox,      "--log",        "l.txt",       "--log-level", "debug"},
                         error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Scenes/Demo");
    EXPECT_EQ(o->screenWidth, 720);
    EXPECT_EQ(o->screenHeight, 1560);
    EXPECT_EQ(o->frames, 30);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->sandbox, sandbox);
    EXPECT_EQ(o->script, script);
    EXPECT_EQ(o->logLevel, LogLevel::Debug);
    // With no arguments parsing still succeeds, and the log level falls back to Info rather than
    // the Debug given above.
    EXPECT_EQ(ParseCommandLine({}, error)->logLevel, LogLevel::Info);
}

TEST(CommandLine, RejectsBadValuesWithAReason) {
    test::TempFolder folder;
    const std::string dir = folder.path().string(), file = (folder / "file.txt").string();
    test::WriteText(file, "{}");
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // The numeric rows cover text that is no number, values too big for their type and values out
    // of range. For example, 4294967296 is 2 to the 32nd, one more than a 32-bit unsigned seed can
    // hold, and 1e400 is beyond a double. The path rows give a folder where a file is wanted, a
    // file where a folder is wanted, a missing file, an empty name and a device.
    const Case bad[] = {
        {{"--screen", "1080"}, "--screen expects WxH"},
        {{"--screen", "10x10"}, "--screen expects WxH"},
        {{"--screen", "100000x100000"}, "from 64 to 8192"},
        {{"--screen", "720x99999999999999999999"}, "--screen expects WxH"},
        {{"--frames", "-1"}, "--frames expects"},
        {{"--frames", "x"}, "--frames expects"},
        {{"--frames", "99999999999999999999999"}, "--frames expects"},
        {{"--seconds", "soon"}, "--seconds expects"},
        {{"--seconds", "1e400"}, "--seconds expects"},
        {{"--seconds", "inf"}, "--seconds expects"},
        {{"--seconds", "nan"}, "--seconds expects"},
        {{"--seed", "-3"}, "--seed expects"},
        {{"--seed", "4294967296"}, "--seed expects"},
        {{"--scene"}, "--scene needs a value"},
        {{"--fullscreen"}, "unknown flag"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--script", dir}, "is a folder, not a file"},
        {{"--script", (folder / "missing.txt").string()}, "missing.txt"},
        {{"--script", ""}, "empty"},
        {{"--sandbox", dir}, "is a folder, not a file"},
        {{"--sandbox", "/dev/null"}, "is not a regular file"},
        {{"--data-dir", file}, "--data-dir expects a folder"},
        {{"--screenshot", dir}, "--screenshot expects a file to write"},
        {{"--log", dir}, "--log expects a file to write"},
    };
    for (const Case& c : bad) {
        // A fresh string for each row keeps a reason left by an earlier row from satisfying this
        // one.
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error)) << c.args[0];
        // The reason only has to contain the fragment, so the rest of the message can be reworded
        // without touching the table.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.args[0] << ": " << error;
    }
}
