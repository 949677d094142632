/*
 * Checks how Resources turns a path without extension into a shared asset: Note through its
 * registered loader, GameSettings from JSON through its Describe. Files go into a temporary assets
 * root, and the log capture lets the tests count exactly how many lines a failure produces. Bad
 * paths and bad files give null, while a bad field inside a good record is reported and the record
 * still loads.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace engine::test;

namespace {

// The initializers matter: a field that is absent or has the wrong type keeps its default.
struct GameSettings {
    int lives = 3;
    float gravity = -9.8f;
    std::vector<Waypoint> spawns;
    Mood mood = Mood::Calm;
    template <class F>
    static void Describe(F& f) {
        f.Field("lives", &GameSettings::lives);
        f.Field("gravity", &GameSettings::gravity);
        f.Field("spawns", &GameSettings::spawns);
        f.Field("mood", &GameSettings::mood);
    }
};

class ResourcesTest : public testing::Test {
  protected:
    // Has to run before the first Load of a Note, which depends on the loader for its type and
    // extension.
    void SetUp() override { RegisterNoteLoader(); }
    TempAssets assets;
    LogCapture log;
};

TEST_F(ResourcesTest, RegisteredLoaderReadsItsExtensionAndTheAssetIsCached) {
    assets.Write("Texts/a.txt", "first");
    auto a = Resources::Load<Note>("Texts/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "first");
    EXPECT_EQ(Resources::Load<Note>("Texts/a"), a);
    EXPECT_EQ(Resources::Load<const Note>("Texts/a"), a) << "read-only users share the same asset";
    Resources::ClearCache();
    // The old pointer is still held, so its address cannot be reused and a different pointer
    // proves a fresh load.
    EXPECT_NE(Resources::Load<Note>("Texts/a"), a);
}

TEST_F(ResourcesTest, MissingOrUnloadableAssetGivesNullAndOneLineNamingThePath) {
    assets.Write("Texts/empty.txt", "");
    for (const char* path : {"Texts/none", "Texts/empty"}) {
        log.Clear();
        EXPECT_EQ(Resources::Load<Note>(path), nullptr);
        // The repeated call must stay silent: the log is expected to hold one line after both.
        EXPECT_EQ(Resources::Load<Note>(path), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(std::string(path) + ".txt"), std::string::npos)
            << log.Lines()[0].text;
    }
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRejected) {
    // Exists so that "Texts//a" and "Texts/./a" would reach a real file if the path were simply
    // opened; they are refused for their form.
    assets.Write("Texts/a.txt", "inside");
    // Lies beside the assets folder, exactly where "../outside-assets" leads, so a null result is
    // not just a missing file. It has to be removed by hand below.
    std::filesystem::path outside = assets.root().parent_path() / "outside-assets.txt";
    std::ofstream(outside) << "secret";
    for (const char* path : {"../outside-assets", "Texts/../../outside-assets", "/etc/hostname", "Texts//a",
                             "", "Texts/./a", "Texts\\a"}) {
        log.Clear();
        EXPECT_EQ(Resources::Load<Note>(path), nullptr) << path;
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_NE(log.Lines()[0].text.find("inside the assets folder"), std::string::npos)
            << log.Lines()[0].text;
    }
    std::filesystem::remove(outside);
}

TEST_F(ResourcesTest, DataRecordLoadsFromJsonAndReportsBadFieldsByPath) {
    assets.Write("Settings/Game.json",
                 R"({"lives": 9, "gravity": "down", "spawns": [{"at": [1, 2]}], "mood": "Angry"})");
    auto settings = Resources::Load<GameSettings>("Settings/Game");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->lives, 9);
    // The string "down" is no number, so the default stays while the fields around it load.
    EXPECT_FLOAT_EQ(settings->gravity, -9.8f);
    ASSERT_EQ(settings->spawns.size(), 1u);
    EXPECT_EQ(settings->spawns[0].at, (Vec2{1, 2}));
    EXPECT_EQ(settings->mood, Mood::Angry);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Settings/Game.json at gravity: expected a number");
}

TEST_F(ResourcesTest, AssetsRootCanBeChangedAtRunTime) {
    // Takes over the root from the fixture's folder, which holds no Texts/a.txt, and hands it back
    // when the test ends.
    TempAssets other;
    other.Write("Texts/a.txt", "other");
    EXPECT_EQ(Resources::AssetsRoot(), other.root().string());
    EXPECT_EQ(Resources::Load<Note>("Texts/a")->text, "other");
}

}  // namespace
