/*
 * Saves a window placement as JSON and loads it back, then checks that a missing file gives no
 * placement and that a damaged one gives none plus exactly one warning.
 */
#include "engine/platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/ScratchFolder.h"

using namespace engine;

TEST(WindowPlacement, RoundTripsAndAFirstStartHasNone) {
    ScratchFolder data("window-place");
    EXPECT_FALSE(WindowPlacement::Load(data / "window.json"));
    // The negative y has to survive the round trip, so a check on loading must not reject it.
    WindowPlacement saved{120, -40, 600, 1000, true};
    ASSERT_TRUE(saved.Save(data / "window.json"));
    auto loaded = WindowPlacement::Load(data / "window.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->x, 120);
    EXPECT_EQ(loaded->y, -40);
    EXPECT_EQ(loaded->width, 600);
    EXPECT_EQ(loaded->height, 1000);
    EXPECT_TRUE(loaded->fullscreen);
    EXPECT_FALSE(std::filesystem::exists(data / "window.json.tmp"));
}

TEST(WindowPlacement, ADamagedFileIsOneWarningAndNoPlace) {
    // The last two texts have a fullscreen value that is not a boolean and no y at all; neither
    // may be replaced by a default.
    const char* files[] = {
        "not json",
        "[1, 2]",
        R"({"x": 0, "y": 0, "width": 10, "height": 1000, "fullscreen": false})",       // too small
        R"({"x": 0, "y": 0, "width": 600, "height": 1e9, "fullscreen": false})",       // not an int
        R"({"x": 0, "y": 0, "width": 600, "height": 99999999, "fullscreen": false})",  // too large
        R"({"x": 0, "y": 0, "width": 600, "height": 1000, "fullscreen": "yes"})",
        R"({"x": 0, "width": 600, "height": 1000, "fullscreen": false})",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        ScratchFolder data("window-place");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(data / "window.json") << text;
        // A capture for each text keeps the count from including warnings of earlier ones.
        LogCapture log;
        EXPECT_FALSE(WindowPlacement::Load(data / "window.json"));
        EXPECT_EQ(log.Count("is not a window place"), 1);
    }
}
