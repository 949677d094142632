// The cache folder: inside the data folder unless one of its own was set since the data folder was.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;

TEST(ApplicationCache, LivesInTheDataFolderUnlessSetAndIsMadeWhenMissing) {
    // The data path is shared by the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    const std::string previous = Application::persistentDataPath();
    test::TempFolder folder;
    Application::SetPersistentDataPath(folder.path().string());
    EXPECT_EQ(std::filesystem::path(Application::temporaryCachePath()), folder.path() / "cache");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "cache"));

    // Neither of these two nested folders exists yet, so asking for the path must create the
    // missing parent as well.
    Application::SetTemporaryCachePath((folder.path() / "user-cache" / "ragfling").string());
    EXPECT_EQ(std::filesystem::path(Application::temporaryCachePath()),
              folder.path() / "user-cache" / "ragfling");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "user-cache" / "ragfling"));

    // Even setting the same data folder again drops the separate cache folder: what counts is
    // which call came last, not whether the path changed.
    Application::SetPersistentDataPath(folder.path().string());
    EXPECT_EQ(std::filesystem::path(Application::temporaryCachePath()), folder.path() / "cache")
        << "a data folder named later holds its own cache";
    Application::SetPersistentDataPath(previous);
}
