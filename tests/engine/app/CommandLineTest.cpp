#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

using namespace engine;

TEST(CommandLine, ReadsEveryFlag) {
    std::string error;
    auto o =
        ParseCommandLine({"--headless", "--scene",      "Scenes/Demo", "--data-dir",  "/tmp/d", "--screen",
                          "720x1560",   "--frames",     "30",          "--seconds",   "2.5",    "--script",
                          "s.txt",      "--screenshot", "a.png",       "--seed",      "7",      "--sandbox",
                          "sb.json",    "--log",        "l.txt",       "--log-level", "debug"},
                         error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Scenes/Demo");
    EXPECT_EQ(o->screenWidth, 720);
    EXPECT_EQ(o->screenHeight, 1560);
    EXPECT_EQ(o->frames, 30);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->sandbox, "sb.json");
    EXPECT_EQ(o->logLevel, LogLevel::Debug);
    EXPECT_EQ(ParseCommandLine({}, error)->logLevel, LogLevel::Info);
}

TEST(CommandLine, RejectsBadValuesWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--screen", "1080"}, {"--screen", "10x10"}, {"--frames", "-1"},
        {"--frames", "x"},    {"--seconds", "soon"}, {"--seed", "-3"},
        {"--scene"},          {"--fullscreen"},      {"--log-level", "loud"}};
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
