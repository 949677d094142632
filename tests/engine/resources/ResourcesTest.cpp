/*
 * Checks Resources::Load against real files written into a temporary assets folder. A test writes
 * files through the fixture's TempAssets, loads them by a path without extension, then checks the
 * returned object and the lines held in LogCapture. Two kinds of asset are covered: Note, read by
 * a loader registered in SetUp, and GameSettings, filled from JSON through its Describe function.
 * Results are cached by path, so a test that rewrites a file must call ClearCache before loading
 * it again, and the log is cleared between loop passes so that line counts belong to one case.
 */
#include <gtest/gtest.h>

#include "TempAssets.h"
#include "TestComponents.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace engine::test;

namespace {

struct GameSettings {
    int lives = 3;
    float gravity = -9.8f;
    std::vector<Waypoint> spawns;
    Mood mood = Mood::Calm;
    int prize = 10;
    unsigned char level = 1;
    template <class F>
    static void Describe(F& f) {
        f.Field("lives", &GameSettings::lives);
        f.Field("gravity", &GameSettings::gravity);
        f.Field("spawns", &GameSettings::spawns);
        f.Field("mood", &GameSettings::mood);
        // The bounds are narrower than int and come on top of its own range: 1001 is reported
        // against 0 to 1000, but 99999999999 does not fit an int at all and is reported against
        // the int range.
        f.Field("prize", &GameSettings::prize, FieldBounds<int>{0, 1000});
        f.Field("level", &GameSettings::level);
    }
};

class ResourcesTest : public testing::Test {
  protected:
    void SetUp() override { RegisterNoteLoader(); }
    TempAssets assets;
    LogCapture log;
};

TEST_F(ResourcesTest, RegisteredLoaderReadsItsExtensionAndTheAssetIsCached) {
    assets.Write("Texts/a.txt", "first");
    auto a = Resources::Load<Note>("Texts/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "first");
    // Compares the pointers, not the text: a second load must give the very same object, and only
    // ClearCache makes the path yield a new one.
    EXPECT_EQ(Resources::Load<Note>("Texts/a"), a);
    EXPECT_EQ(Resources::Load<const Note>("Texts/a"), a) << "read-only users share the same asset";
    Resources::ClearCache();
    EXPECT_NE(Resources::Load<Note>("Texts/a"), a);
}

TEST_F(ResourcesTest, MissingOrUnloadableAssetGivesNullAndOneLineNamingThePath) {
    assets.Write("Texts/empty.txt", "");
    // The first path has no file and the second has an empty one; both must fail alike.
    for (const char* path : {"Texts/none", "Texts/empty"}) {
        log.Clear();
        EXPECT_EQ(Resources::Load<Note>(path), nullptr);
        // The repeated load still gives null but must add no second line, which is why one line is
        // expected after two calls.
        EXPECT_EQ(Resources::Load<Note>(path), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u) << path;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(std::string(path) + ".txt"), std::string::npos)
            << log.Lines()[0].text;
    }
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRejected) {
    assets.Write("Texts/a.txt", "inside");
    // This file really exists where the first two paths lead, so a loader that merely followed
    // them would find it and return a Note.
    std::filesystem::path outside = assets.root().parent_path() / "outside-assets.txt";
    std::ofstream(outside) << "secret";
    // Paths are refused by their form, not only by where they end: Texts//a and Texts/./a would
    // reach the existing Texts/a.txt, yet they fail with the same message.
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
    // A bad field does not spoil the record: gravity keeps its default while the fields around it,
    // including those after it in the JSON, are still read.
    EXPECT_FLOAT_EQ(settings->gravity, -9.8f);
    ASSERT_EQ(settings->spawns.size(), 1u);
    EXPECT_EQ(settings->spawns[0].at, (Vec2{1, 2}));
    EXPECT_EQ(settings->mood, Mood::Angry);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Settings/Game.json at gravity: expected a number");
}

// A number its field cannot hold is a load error naming the file, the JSON path and what fits, never
// wrapped (99999999999 as 1215752191), cut (1.5e300 as an int is undefined) or made infinite.
TEST_F(ResourcesTest, NumbersOutsideTheirFieldsRangeAreLoadErrorsNamingPathAndRange) {
    const std::string anInt = "expected an integer from -2147483648 to 2147483647";
    const std::string aFloat = "expected a number from -3.4e38 to 3.4e38";
    // Whole values count as integers however they are written, so -2147483648.0 loads while 2.5
    // does not. Errors inside lists carry the full path, as in spawns[0].at[1] for the 1e39.
    struct Case {
        const char* json;
        std::string error;  // after "Settings/Game.json at "; empty: loads cleanly
    } cases[] = {
        {R"({"lives": 99999999999})", "lives: " + anInt},
        {R"({"lives": -2147483649})", "lives: " + anInt},
        {R"({"lives": 1.5e300})", "lives: " + anInt},
        {R"({"lives": 2.5})", "lives: " + anInt},
        {R"({"lives": 2147483647})", ""},
        {R"({"lives": -2147483648.0})", ""},
        {R"({"level": 256})", "level: expected an integer from 0 to 255"},
        {R"({"level": -1})", "level: expected an integer from 0 to 255"},
        {R"({"gravity": 1.5e300})", "gravity: " + aFloat},
        {R"({"gravity": -3.5e38})", "gravity: " + aFloat},
        {R"({"gravity": 3.4e38})", ""},
        {R"({"spawns": [{"at": [1, 1e39]}]})", "spawns[0].at[1]: " + aFloat},
        {R"({"mood": 99999999999})", "mood: expected one of Calm, Angry, Sleepy"},
        {R"({"prize": -5})", "prize: expected an integer from 0 to 1000"},
        {R"({"prize": 1001})", "prize: expected an integer from 0 to 1000"},
        {R"({"prize": 99999999999})", "prize: " + anInt},
        {R"({"prize": 1000})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // All cases share one path, so without this the load could return the record of an earlier
        // case.
        Resources::ClearCache();
        log.Clear();
        assets.Write("Settings/Game.json", c.json);
        auto settings = Resources::Load<GameSettings>("Settings/Game");
        if (c.error.empty()) {
            // The message is evaluated only when the check fails, and then there is at least one
            // line to index.
            EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "Settings/Game.json at " + c.error);
        // A failing case may give null or a record. If there is a record, these three fields hold
        // their defaults, because the JSON of a failing case sets one field only, and with a bad
        // value.
        if (settings) {
            EXPECT_EQ(settings->lives, 3) << "the default stays";
            EXPECT_EQ(settings->prize, 10);
            EXPECT_FLOAT_EQ(settings->gravity, -9.8f);
        }
    }
}

TEST_F(ResourcesTest, AssetsRootCanBeChangedAtRunTime) {
    // Constructing a second TempAssets is what moves the root; the test makes no other call to
    // change it.
    TempAssets other;
    other.Write("Texts/a.txt", "other");
    EXPECT_EQ(Resources::AssetsRoot(), other.root().string());
    EXPECT_EQ(Resources::Load<Note>("Texts/a")->text, "other");
}

}  // namespace
