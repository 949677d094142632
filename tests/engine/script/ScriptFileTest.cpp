// Script files and numbers the script reader refuses with a clear error instead of running something else.
#include <gtest/gtest.h>

#include "engine/prefs/TempFolder.h"
#include "engine/script/Script.h"

using namespace engine;

TEST(ScriptFile, OnlyAReadableRegularFileIsAScript) {
    test::TempFolder folder;
    test::WriteText(folder / "good.txt", "at 0 quit\n");
    std::string error;
    // Shows first that a plain file in this folder loads, so the refusals below come from the
    // paths themselves.
    ASSERT_TRUE(Script::Load((folder / "good.txt").string(), error)) << error;
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case bad[] = {{folder.path().string(), "is a folder, not a file"},
                        {(folder / "missing.txt").string(), "No such file"},
                        {"/dev/null", "is not a regular file"},
                        {"", "empty"}};
    for (const Case& c : bad) {
        // Emptied so that a message left by the previous path cannot satisfy the checks for this
        // one.
        error.clear();
        EXPECT_FALSE(Script::Load(c.path, error)) << c.path;
        EXPECT_NE(error.find("cannot read script file"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(ScriptFile, NumbersAFloatCannotHoldAreBadLines) {
    const char* bad[] = {"at 1 down 1e300 1", "at 1 move 1 -1e39", "at 1 drag 0 0 1e39 0 1", "at 1e400 up"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(Script::Parse(std::string("at 0 up\n") + line + "\n", error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
    std::string error;
    // 1e30 is still within float range, so the parser keeps it unchanged and leaves the clamping
    // to the input.
    auto far = Script::Parse("at 0 down 1e30 -1e30\n", error);
    ASSERT_TRUE(far) << "far off the screen but a float: the input clamps it";
    EXPECT_EQ(far->commands[0].from.x, 1e30f);
}
