/*
 * Reports completed levels through the bridge under a frozen wall clock and reads back the
 * analytics events, the stored first play date and the log. The first tracked completion stores
 * its date, and later ones are labelled with the number of calendar days since then. A test sets
 * the clock before each report whose day matters, then steps frames before it reads the event
 * file.
 */
#include <gtest/gtest.h>

#include "game/Services/ServicesScene.h"
#include "game/ServicesManager/FirstPlayDate.h"
#include "game/Utils/DateTime.h"

using namespace game;

namespace {

// Turns a local calendar time into a time point. std::tm counts years from 1900 and months from 0,
// so 5 March 2024 is stored as 124, 2, 5. The -1 leaves it to mktime to work out whether daylight
// saving applies on that date.
std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class LevelCompletion : public testing::Test {
  protected:
    void SetUp() override { scene.Boot(); }
    // The clock is set through a static function and would outlive the fixture, so the replacement
    // is taken away after each test.
    void TearDown() override { DateTime::SetWallClock({}); }
    // The lambda holds its own copy of the time, so the clock stands still until the next call,
    // however many frames are stepped.
    void At(int year, int month, int day, int hour, int minute) {
        auto t = LocalTime(year, month, day, hour, minute);
        DateTime::SetWallClock([t] { return t; });
    }
    // Joins name and parameters into one text, such as completed_level_5
    // {"day_of_play_level_5":"D0"}, so that one comparison covers both. Events whose name does not
    // begin with the prefix are left out.
    std::vector<std::string> Completions() {
        std::vector<std::string> out;
        for (const auto& e : scene.Events()) {
            std::string name = e["name"];
            if (name.rfind("completed_level_", 0) == 0) out.push_back(name + " " + e["params"].dump());
        }
        return out;
    }

    // The folder must be declared before the scene: the scene is built from its path, and members
    // are destroyed in reverse order, so the scene is gone before its folder.
    engine::test::TempFolder folder;
    test::ServicesScene scene{folder.path()};
};

TEST_F(LevelCompletion, DaysCountFromTheFirstTrackedCompletionsMidnight) {
    At(2024, 3, 5, 23, 50);
    Bridge::Instance()->AdvancedTrackingLevelCompleted(5);
    scene.Step(2);
    EXPECT_EQ(scene.store().GetString("first_play_date"), "2024-03-05");
    At(2024, 3, 6, 0, 10);  // twenty minutes later, but the next calendar day
    Bridge::Instance()->AdvancedTrackingLevelCompleted(10);
    scene.Step(2);
    // This is 33 hours and 10 minutes after the first completion, which is only one full day of
    // elapsed time, yet the label must be D2 because midnights are counted.
    At(2024, 3, 7, 9, 0);
    Bridge::Instance()->AdvancedTrackingLevelCompleted(35);
    scene.Step(2);
    EXPECT_EQ(Completions(),
              (std::vector<std::string>{R"(completed_level_5 {"day_of_play_level_5":"D0"})",
                                        R"(completed_level_10 {"day_of_play_level_10":"D1"})",
                                        R"(completed_level_35 {"day_of_play_level_35":"D2"})"}));
    EXPECT_TRUE(scene.log().Contains("Logged: Level 35 completed on day 2"));
}

TEST_F(LevelCompletion, OnlySevenLevelNumbersAreTracked) {
    At(2024, 3, 5, 12, 0);
    // The first four numbers must leave no event; the other seven must each leave one, in the
    // order of the calls.
    for (int lv : {22, 46, 30, 0, 5, 10, 35, 50, 100, 150, 200})
        Bridge::Instance()->AdvancedTrackingLevelCompleted(lv);
    scene.Step(2);
    std::vector<std::string> names;
    for (const std::string& c : Completions()) names.push_back(c.substr(0, c.find(' ')));
    EXPECT_EQ(names,
              (std::vector<std::string>{"completed_level_5", "completed_level_10", "completed_level_35",
                                        "completed_level_50", "completed_level_100", "completed_level_150",
                                        "completed_level_200"}));
}

TEST_F(LevelCompletion, AStoredDateThatIsNoDateStartsTheCountAgain) {
    At(2024, 3, 5, 12, 0);
    // The text has the right day but not the year-first form. It is reported in the log, replaced
    // by today's date, and the count restarts at 0.
    scene.store().SetString("first_play_date", "05/03/2024");
    EXPECT_EQ(FirstPlayDate::DaysSinceFirstPlay(), 0);
    EXPECT_EQ(scene.store().GetString("first_play_date"), "2024-03-05");
    EXPECT_TRUE(scene.log().Contains("expected yyyy-MM-dd"));
}

}  // namespace
