// "My levels": the player's levels kept in the data folder, under names the game makes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/ScratchFolder.h"
#include "game/Editor/EditorActions.h"
#include "game/Editor/EditorLevelStore.h"

namespace game {
namespace {

// Gives each test its own scratch folder with a store on top of it.
class MyLevels : public testing::Test {
  protected:
    // Declared before the store, which is built from its path and must be destroyed first.
    engine::ScratchFolder data{"my-levels"};
    EditorLevelStore store{data.path()};

    // Passes an empty file name, which leaves the choice to the store, and returns the name it
    // chose. A failed save is only an EXPECT, so the test carries on.
    std::string SaveNew(const std::string& name) {
        EditorLevel level = EditorLevel::New(name);
        EditorActions::Place(level, "saw", {1, 0});
        std::string file, error;
        EXPECT_TRUE(store.Save(level, file, error)) << error;
        return file;
    }
};

TEST_F(MyLevels, SavedLevelsListLoadRenameDuplicateAndDelete) {
    EXPECT_TRUE(store.List().empty());
    const std::string first = SaveNew("Saw party");
    const std::string second = SaveNew("Saw party");
    EXPECT_EQ(first, "saw-party");
    EXPECT_EQ(second, "saw-party-2") << "a second level of the same name keeps the first";
    ASSERT_EQ(store.List().size(), 2u);

    EditorLevel loaded;
    std::string error;
    ASSERT_TRUE(store.Load(first, loaded, error)) << error;
    EXPECT_EQ(loaded.name, "Saw party");
    // The floor and the stickman of a new level, plus the saw.
    EXPECT_EQ(loaded.pieces.size(), 3u);

    // The padding must be gone when the list shows the name.
    ASSERT_TRUE(store.Rename(first, "  Blades  ", error)) << error;
    std::string copy;
    ASSERT_TRUE(store.Duplicate(first, copy, error)) << error;
    const auto list = store.List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "Blades");
    EXPECT_EQ(list[0].file, first) << "a rename keeps the file";
    EXPECT_EQ(list[1].name, "Blades copy");
    EXPECT_TRUE(store.Delete(second, error)) << error;
    EXPECT_EQ(store.List().size(), 2u);
    EXPECT_FALSE(store.Rename(first, "\t\n", error)) << "a name needs something printable";
}

TEST_F(MyLevels, WhatAPlayerTypesNeverNamesAFileOutsideTheFolder) {
    for (const char* name : {"../../escape", "/etc/passwd", "a\\b", "..", "", "\x01\x02"}) {
        const std::string stem = EditorLevelStore::FileStem(name);
        // Lower-case letters, digits and hyphens only, and never empty, even for a name with
        // nothing usable in it.
        EXPECT_EQ(stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos) << stem;
        EXPECT_FALSE(stem.empty());
    }
    EditorLevel level;
    std::string error;
    // MY-LEVEL is refused for its capitals, which no stem contains.
    for (const char* file : {"../prefs", "/etc/passwd", "levels/../x", "MY-LEVEL", ""}) {
        EXPECT_FALSE(store.Load(file, level, error)) << file;
        EXPECT_FALSE(store.Delete(file, error)) << file;
    }
    // Save's file argument goes both ways: a name passed in says which file to write, so it is
    // checked as strictly as in Load and Delete.
    std::string overwrite = "../prefs";
    EXPECT_FALSE(store.Save(EditorLevel::New("x"), overwrite, error));
}

TEST_F(MyLevels, ADamagedFileIsLeftOutOfTheListWithOneLine) {
    const std::string kept = SaveNew("Kept");
    // SaveNew has already made the folder, and the temporary stream closes at the end of this
    // statement, so List reads the whole text.
    std::ofstream(data.path() / EditorLevelStore::FolderName / "broken.json") << "{\"children\": [";
    engine::LogCapture log;
    const auto list = store.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].file, kept);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("broken.json"), std::string::npos);
    // Leaving a file out of the list must not delete it.
    EXPECT_TRUE(std::filesystem::exists(data.path() / EditorLevelStore::FolderName / "broken.json"));
}

}  // namespace
}  // namespace game
