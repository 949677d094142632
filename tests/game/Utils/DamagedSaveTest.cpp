// The whole game started on a damaged save: it starts, says so in one line, and the player keeps what
// the files still hold (the backup when the main file is unreadable, every good entry otherwise), with
// the damaged file kept aside.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"
#include "game/GameBoot.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// 777 coins here against 5 in the damaged files: the balance after a run tells which file was
// used.
const std::string kBackup =
    R"({"NumberOfCoinKey": {"int": 777}, "LastLevelKey": {"int": 5}, "FirstOpenKey": {"int": 0}})";

// Runs the real game without a window for 20 frames on the given folder and returns its exit
// status, 0 when it started and ended normally.
int RunGame(const engine::test::TempFolder& folder) {
    engine::Options options;
    options.headless = true;
    options.frames = 20;
    options.screenWidth = 270;
    options.screenHeight = 480;
    options.dataDir = folder.path().string();
    int status = engine::App(options).Run(AppHooks());
    // The screen size is shared by the whole process and the run has set it to 270 by 480. It is
    // put back so that tests running later do not inherit the small screen.
    engine::Screen::SetSize(1080, 1920);
    return status;
}

int PreferenceLines(const engine::LogCapture& log) {
    int n = 0;
    // Adds 1 for each line above Info level that mentions the preferences, so ordinary information
    // about loading does not count.
    for (const engine::LogLine& line : log.Lines())
        n += line.level != engine::LogLevel::Info && line.text.find("Preferences:") != std::string::npos;
    return n;
}

TEST(DamagedSave, AnUnreadableMainFileFallsBackToTheBackupAndIsKeptAside) {
    // 100000 nested brackets: a parser that calls itself for each level would run out of stack
    // here instead of reporting an error.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Four ways to be unreadable: a number beyond the range of a double, extreme nesting, a zero
    // byte with more text after it, and a file cut off in the middle. Each begins with a good
    // entry of 5 coins, so keeping the readable start would show up as 5 instead of 777.
    const std::string damaged[] = {
        R"({"NumberOfCoinKey": {"int": 5}, "x": {"float": 1e400}})",
        R"({"NumberOfCoinKey": {"int": 5}, "x": )" + deep + "}",
        std::string("{\"NumberOfCoinKey\": {\"int\": 5}}") + '\0' + "{\"more",
        R"({"NumberOfCoinKey": {"int": 5)",
    };
    for (const std::string& text : damaged) {
        // Shortened because the nested text is over 200000 characters long.
        SCOPED_TRACE(text.substr(0, 60));
        // A new folder for each text, so the file put aside is always number 1 and nothing is left
        // from the row before.
        engine::test::TempFolder folder;
        engine::test::WriteText(folder / "prefs.json", text);
        engine::test::WriteText(folder / "prefs.json.bak", kBackup);
        engine::LogCapture log;
        ASSERT_EQ(RunGame(folder), 0);
        EXPECT_EQ(PreferenceLines(log), 1);
        EXPECT_TRUE(log.Contains("restored the last good state from prefs.json.bak"));
        EXPECT_EQ(engine::test::ReadText(folder / "prefs.json.corrupt-1"), text);
        // Opened after the game has ended, so it reads what the run left on disk: the restored
        // values must have survived the game's own saving as well.
        engine::PreferenceStore saved(folder.path());
        EXPECT_EQ(saved.GetInt("NumberOfCoinKey"), 777);
        EXPECT_EQ(saved.GetInt("LastLevelKey"), 5);
    }
}

TEST(DamagedSave, OneBadEntryCostsOnlyThatEntryAndOutOfRangeSettingsAreClamped) {
    engine::test::TempFolder folder;
    // The file as a whole parses; four entries are bad in their own way. The skin name holds a
    // byte that is not valid UTF-8, one slider is infinite, one is far too large and one is not a
    // number. The coins, the level and the first-open flag are good and must come through.
    const std::string text =
        "{\"NumberOfCoinKey\": {\"int\": 777}, \"LastLevelKey\": {\"int\": 5}, \"FirstOpenKey\": {\"int\": "
        "0},"
        " \"CurrentSkinDataKey\": {\"string\": \"Sk\xefn\"}, \"ElascticitySliderKey\": {\"float\": "
        "\"Infinity\"},"
        " \"StiffnessSliderKey\": {\"float\": 1e20}, \"VibrateSliderKey\": {\"float\": \"NaN\"}}";
    engine::test::WriteText(folder / "prefs.json", text);
    engine::LogCapture log;
    ASSERT_EQ(RunGame(folder), 0);
    EXPECT_EQ(log.Count("skipped key \"CurrentSkinDataKey\""), 1);
    // One line for the skipped key, plus the line about the kept file if that was written. Any
    // further complaint fails the test.
    EXPECT_EQ(log.Count("Preferences:"), 1 + log.Count("Preferences: kept prefs.json as it was"));
    {
        engine::PreferenceStore saved(folder.path());
        // The settings read through the current store, so this one is put in place for the checks.
        // It must be taken out before the block ends, or the settings would point to a store that
        // no longer exists.
        engine::PreferenceStore::SetCurrent(&saved);
        EXPECT_EQ(SectionSettings::NumberOfCoin(), 777);
        EXPECT_EQ(SectionSettings::LastLevel(), 5);
        // Infinity still has a direction and goes to the top of the range, as 1e20 does. NaN has
        // none, so it falls back to the default of 1.
        EXPECT_EQ(SectionSettings::ElasticitySlider(), SectionSettings::kElasticityRange.max);
        EXPECT_EQ(SectionSettings::StiffnessSlider(), SectionSettings::kStiffnessRange.max);
        EXPECT_EQ(SectionSettings::VibrateSlider(), 1.f) << "not a number: the default";
        engine::PreferenceStore::SetCurrent(nullptr);
    }
    EXPECT_EQ(log.Count("ElascticitySliderKey holds inf, outside the slider's 0 to 2; reading it as 2"), 1);
    // A copy put aside is not required in this case, but if there is one it must match the damaged
    // file byte for byte.
    if (fs::exists(folder / "prefs.json.corrupt-1")) {
        EXPECT_EQ(engine::test::ReadText(folder / "prefs.json.corrupt-1"), text);
    }
}

}  // namespace
}  // namespace game
