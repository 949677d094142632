// Progress after a win or a skip: what NextLevelData writes, and which level comes next.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "game/GameController/GameController.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

using engine::PreferenceStore;

// One case: the stored progress, the level just played and how it was opened, and the outcome as
// one line of text.
struct Row {
    const char* name;
    bool installed;  // false: nothing stored yet
    int lastLevel;
    int currentLevelID;
    bool byAds;
    // The next level, then every preference the call wrote with a new value, by key.
    const char* expected;
};

// Levels count from 1 and status keys from 0, so passing level 12 sets LevelStatusKey11 to 3 and
// unlocks level 13 with LevelStatusKey12=2. Replaying level 5 only moves the current level to 6. A
// level opened by an advertisement, or one beyond the furthest, leads back to the furthest and
// changes nothing stored.
const Row kRows[] = {
    {"FreshInstall", false, 1, 1, false,
     "next=2 CurrentLevelKey=2 IsReplyLevelKey=0 LastLevelKey=2 LevelStatusKey0=3 LevelStatusKey1=2"},
    {"FurthestLevel", true, 12, 12, false,
     "next=13 CurrentLevelKey=13 IsReplyLevelKey=0 LastLevelKey=13 LevelStatusKey11=3 LevelStatusKey12=2"},
    {"EarlierLevel", true, 12, 5, false, "next=6 CurrentLevelKey=6"},
    {"LastLevelOfAll", true, 170, 170, false, "next=170 IsReplyLevelKey=0 LevelStatusKey169=3"},
    {"LevelOpenedByAds", true, 12, 7, true, "next=12"},
    {"LevelBeyondTheFurthest", true, 12, 15, false, "next=12"},
};

class NextLevelData : public testing::TestWithParam<Row> {
  protected:
    // Runs before the test body creates the controller, which reads its settings from the current
    // store.
    void SetUp() override { PreferenceStore::SetCurrent(&store); }
    void TearDown() override { PreferenceStore::SetCurrent(nullptr); }

    // Progress as play leaves it: every level before the furthest passed, the furthest unlocked.
    void Install(const Row& row) {
        SectionSettings::SetFirstOpen(false);
        SectionSettings::SetLastLevel(row.lastLevel);
        SectionSettings::SetCurrentLevel(row.currentLevelID);
        // Set to true so that a later write of 0 shows up as a change.
        SectionSettings::SetIsReplyLevel(true);
        // A last level of 12 gives keys 0 to 10 the value 3 and key 11 the value 2.
        for (int i = 0; i < row.lastLevel - 1; ++i) store.SetInt("LevelStatusKey" + std::to_string(i), 3);
        store.SetInt("LevelStatusKey" + std::to_string(row.lastLevel - 1), 2);
    }

    // Lists new and changed keys, each with a space in front so the text can follow "next=13".
    // Writing the same value again is not seen. The order is that of AllValues, and a changed
    // value must be an int, or std::get throws.
    std::string Written(const PreferenceStore::Values& before) const {
        std::string out;
        for (const auto& [key, value] : store.AllValues()) {
            auto old = before.find(key);
            if (old != before.end() && old->second == value) continue;
            out += " " + key + "=" + std::to_string(std::get<int>(value));
        }
        return out;
    }

    PreferenceStore store;
};

TEST_P(NextLevelData, WritesProgressAndPicksTheNextLevel) {
    const Row& row = GetParam();
    if (row.installed) Install(row);
    engine::Harness h;
    auto* controller = h.Create("GameController")->AddComponent<GameController>();
    ASSERT_EQ(controller->levels.size(), 170u);
    if (!row.installed) {
        EXPECT_EQ(store.GetInt("LevelStatusKey0"), 2) << "a fresh install unlocks level 1";
    }
    // Set after creation, so it replaces the level the controller read from the store.
    controller->currentLevelID = row.currentLevelID;
    controller->isPlayLevelByAds = row.byAds;
    // Taken after the controller exists, so what it stores on a fresh install is not counted as
    // written by NextLevelData.
    PreferenceStore::Values before = store.AllValues();

    controller->NextLevelData();

    EXPECT_EQ("next=" + std::to_string(controller->currentLevelID) + Written(before), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Progress, NextLevelData, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
