/*
 * Checks where the asset folder is looked for: first the folder named by an environment variable,
 * then the share folder of the installed copy, and finally the source tree, but only for a program
 * inside the build tree. The fixture creates real folders under a scratch root, while the
 * executable paths handed to FindAssets are just paths with no file behind them. The variable
 * belongs to the whole process, so it is cleared before and after each test.
 */
#include "engine/platform/AssetsSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ScratchFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A machine with an installed copy (prefix/bin + prefix/share), a build tree and a source tree.
class AssetsSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* dir :
             {"prefix/bin", "prefix/share/game/assets", "build/app", "source/assets", "env"})
            fs::create_directories(root / dir);
        // In order: the variable's name, the folder name used under share, the build tree, and the
        // assets in the source tree.
        places = {"GAME_ASSETS_FOR_TEST", "game", root / "build", root / "source/assets"};
        unsetenv("GAME_ASSETS_FOR_TEST");
    }
    void TearDown() override { unsetenv("GAME_ASSETS_FOR_TEST"); }

    ScratchFolder root{"assets-search"};
    AssetsPlaces places;
};

TEST_F(AssetsSearchTest, LooksInOrderAndUsesTheSourceTreeOnlyForABuildTreeProgram) {
    struct Case {
        const char* name;
        const char* env;         // null: unset
        const char* executable;  // relative to the scratch root
        const char* expected;    // relative to the scratch root; empty: nothing found
    };
    const Case cases[] = {
        {"environment first", "env", "prefix/bin/game", "env"},
        {"installed beside the program", nullptr, "prefix/bin/game", "prefix/share/game/assets"},
        {"an environment folder that is missing is passed over", "missing", "prefix/bin/game",
         "prefix/share/game/assets"},
        {"a development build in its build tree", nullptr, "build/app/game", "source/assets"},
        {"a copy elsewhere never reads the source tree", nullptr, "elsewhere/game", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unset branch matters because a value set for an earlier case would otherwise still
        // be there for this one.
        if (c.env)
            setenv("GAME_ASSETS_FOR_TEST", (root / c.env).c_str(), 1);
        else
            unsetenv("GAME_ASSETS_FOR_TEST");
        AssetsSearch search = FindAssets(places, root / c.executable);
        // Both sides are normalised, so a found path that goes through ".." or a symbolic link
        // still compares equal.
        if (*c.expected)
            EXPECT_EQ(fs::weakly_canonical(search.found), fs::weakly_canonical(root / c.expected));
        else
            EXPECT_TRUE(search.found.empty());
        EXPECT_FALSE(search.tried.empty());
    }
}

TEST_F(AssetsSearchTest, NothingFoundNamesEveryPlaceTried) {
    setenv("GAME_ASSETS_FOR_TEST", (root / "missing").c_str(), 1);
    AssetsSearch search = FindAssets(places, root / "elsewhere/game");
    EXPECT_TRUE(search.found.empty());
    // The two are the variable's folder and the share folder. The source tree is not listed, since
    // this program is outside the build tree.
    ASSERT_EQ(search.tried.size(), 2u);
    EXPECT_NE(search.tried[0].find("missing"), std::string::npos);
    EXPECT_NE(search.tried[1].find("share/game/assets"), std::string::npos);
}

}  // namespace
