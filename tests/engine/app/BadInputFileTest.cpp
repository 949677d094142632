// A run given an input file it cannot use stops before it starts with status 2 and one reason, even when
// the flags were not checked first (the program's own entry checks them too).
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/core/Screen.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;

TEST(BadInputFile, AFolderOrAnUnreadableSandboxOrScriptEndsTheRunWithStatusTwo) {
    test::TempFolder folder;
    test::WriteText(folder / "deep.json",
                    "{\"networks\": " + std::string(5000, '[') + std::string(5000, ']') + "}");
    test::WriteText(folder / "overflow.json", R"({"remoteConfig": {"throttleSeconds": 1e300}})");
    struct Case {
        std::string sandbox, script;
    };
    const Case cases[] = {
        {folder.path().string(), ""},
        {(folder / "deep.json").string(), ""},
        {(folder / "overflow.json").string(), ""},
        {"", folder.path().string()},
        {"", "/dev/null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sandbox + c.script);
        Options options;
        options.headless = true;
        options.frames = 5;
        options.screenWidth = 270;
        options.screenHeight = 480;
        options.dataDir = (folder / "data").string();
        options.sandbox = c.sandbox;
        options.script = c.script;
        AppHooks hooks;
        hooks.loadScene = [](Scene&, const Options&) { return true; };
        EXPECT_EQ(App(options).Run(hooks), 2);
    }
    Screen::SetSize(1080, 1920);
}
