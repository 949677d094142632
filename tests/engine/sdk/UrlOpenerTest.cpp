/*
 * Checks that web addresses are opened and recorded, while other schemes are refused with a log
 * line each.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/sdk/UrlOpener.h"

using namespace engine;
using namespace engine::sdk;

TEST(UrlOpener, OpensOnlyWebAddressesAndLogsThem) {
    // The list is static, so entries left by an earlier test would break the exact comparison
    // below.
    UrlOpener::ClearOpened();
    LogCapture log;
    EXPECT_TRUE(UrlOpener::Open("https://example.com/app"));
    EXPECT_FALSE(UrlOpener::Open("market://details?id=x"));
    EXPECT_FALSE(UrlOpener::Open("file:///tmp/x"));
    EXPECT_EQ(UrlOpener::Opened(), std::vector<std::string>{"https://example.com/app"});
    EXPECT_TRUE(log.Contains("Open URL: https://example.com/app"));
    EXPECT_EQ(log.Count("open URL refused"), 2);
}
