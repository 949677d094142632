// The store's file: round trips, the stored format, recovery from damaged files, failing saves.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// gtest builds a new fixture object for each test, so every test starts with a folder of its own.
class PreferenceFile : public testing::Test {
  protected:
    fs::path Main() const { return folder_ / "prefs.json"; }
    fs::path Backup() const { return folder_ / "prefs.json.bak"; }
    // Saves two states, so the main file holds `second` and the backup `first`.
    void SaveTwoStates(int first, int second) {
        // The second Save() turns the file written by the first into the backup. Nothing is
        // changed after it, so the destructor has nothing left to save and the two files stay one
        // state apart.
        PreferenceStore store(folder_.path());
        store.SetInt("state", first);
        ASSERT_TRUE(store.Save());
        store.SetInt("state", second);
        ASSERT_TRUE(store.Save());
    }

    test::TempFolder folder_;
};

// Floats are compared by bit pattern because == calls 0.f and -0.f equal, which would hide a lost
// sign.
uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

}  // namespace

TEST_F(PreferenceFile, ValuesSurviveARestart) {
    // Covers the empty string, text outside ASCII, characters JSON must escape, a combining accent
    // that must not be merged with its letter, and an embedded NUL. That last one needs its
    // length, 3 + 1 + 6 = 10, or the std::string would end at "nul".
    const std::string strings[] = {"",
                                   "plain",
                                   "Grüße, 世界, שלום, 🙂🧗",
                                   "quote \" backslash \\ tab \t newline \n",
                                   "e\xCC\x81 combining",
                                   std::string("nul\0inside", 10)};
    // The hard cases for a decimal text form: signed zeros, the smallest denormal (1e-45f), both
    // ends of the normal range, and the infinities, for which JSON has no number.
    const float floats[] = {0.1f,
                            1.f / 3,
                            -0.f,
                            0.f,
                            3.14159265f,
                            16777217.f,
                            1e-45f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            2.f,
                            1e10f,
                            123456.789f};
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    {
        PreferenceStore store(folder_.path());
        for (size_t i = 0; i < std::size(strings); ++i) store.SetString("s" + std::to_string(i), strings[i]);
        for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
        // NaN is kept out of the table and checked with isnan, since what matters is that it is
        // still a NaN, not which bits it has.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("ключ ✓", "unicode key");
    }  // saved by the destructor
    // The capture starts after the first store is gone, so it sees only what loading says.
    LogCapture log;
    PreferenceStore store(folder_.path());
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store.GetString("s" + std::to_string(i)), strings[i]);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(store.GetFloat("f" + std::to_string(i))), Bits(floats[i])) << floats[i];
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("i" + std::to_string(i)), ints[i]);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("ключ ✓"), "unicode key");
    // Filling the store from its file doesn't count as a change, otherwise each start would
    // rewrite the file.
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceFile, EveryFiniteFloatPatternReadsBackBitForBit) {
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::vector<float> floats;
    while (floats.size() < 20000) {
        // Random bits rather than random values reach all magnitudes evenly, denormals included.
        // The cast matters because the generator's result type may be wider than 32 bits, and
        // bit_cast needs equal sizes.
        float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
        // Patterns with all exponent bits set are infinities and NaNs, about 1 in 256. They are
        // drawn again, so the list still ends up with 20000 values.
        if (std::isfinite(f)) floats.push_back(f);
    }
    {
        PreferenceStore store(folder_.path());
        for (size_t i = 0; i < floats.size(); ++i) store.SetFloat(std::to_string(i), floats[i]);
    }
    PreferenceStore store(folder_.path());
    for (size_t i = 0; i < floats.size(); ++i)
        ASSERT_EQ(Bits(store.GetFloat(std::to_string(i))), Bits(floats[i])) << floats[i];
}

TEST_F(PreferenceFile, FileMapsEachKeyToItsTypeAndValue) {
    {
        PreferenceStore store(folder_.path());
        store.SetInt("level", 12);
        store.SetFloat("volume", 2.f);
        store.SetString("colour", "blue");
    }
    // Parsing before comparing makes the check independent of key order and white space in the
    // file.
    nlohmann::json file = nlohmann::json::parse(test::ReadText(Main()));
    EXPECT_EQ(file, nlohmann::json::parse(R"({"level": {"int": 12}, "volume": {"float": 2.0},
                                              "colour": {"string": "blue"}})"));
    // Needed besides the comparison above, because nlohmann::json treats 2 and 2.0 as equal. Only
    // this line notices a whole float written without its fraction.
    EXPECT_TRUE(file["volume"]["float"].is_number_float());
}

TEST_F(PreferenceFile, SavesOnlyWhenSomethingChanged) {
    PreferenceStore store(folder_.path());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.FlushIfDirty());
    ASSERT_TRUE(fs::exists(Main()));
    // With the file gone, any write would show as the file coming back.
    fs::remove(Main());
    // Setting the value already held leaves the store unchanged, so the flush succeeds without
    // touching the disk.
    store.SetInt("a", 1);
    ASSERT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(fs::exists(Main())) << "nothing changed, nothing written";
    store.SetInt("a", 2);
    ASSERT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(PreferenceStore(folder_.path()).GetInt("a"), 2);
}

TEST_F(PreferenceFile, BackupHoldsThePreviousState) {
    // The main file goes 1, 2, 3 while the backup follows one save behind. After the third save
    // the backup holds 2, which is what must be found once the main file is removed.
    SaveTwoStates(1, 2);
    {
        PreferenceStore store(folder_.path());
        store.SetInt("state", 3);
    }
    fs::remove(Main());
    EXPECT_EQ(PreferenceStore(folder_.path()).GetInt("state"), 2);
    EXPECT_FALSE(fs::exists(folder_ / "prefs.json.tmp"));
}

TEST_F(PreferenceFile, DamagedMainFileFallsBackToTheBackup) {
    // Nesting this deep would exhaust the stack of a reader that recursed once per bracket without
    // a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Among these are empty and cut-off files, valid JSON that isn't an object, and a number too
    // big for a double. The two with a NUL check that the file is read to its last byte: stopping
    // at the first NUL would accept the former, and skipping over it the latter.
    const std::string damaged[] = {
        "",
        "{\"state\": {\"int\": 2",
        "not json",
        "[1, 2]",
        "\"text\"",
        "{\"state\": {\"int\": 2}, \"big\": {\"float\": 1e400}}",
        "{\"state\": {\"int\": 2}, \"deep\": {\"string\": " + deep + "}}",
        "{\"state\": {\"int\": 2}, \"deep\": " + std::string(300, '{') + std::string(300, '}') + "}",
        std::string("{\"state\": {\"int\": 2}}") + '\0' + "{\"garbage\"",
        std::string("{\"state\": {\"int\": 2}") + '\0' + "}",
    };
    for (const std::string& text : damaged) {
        // A folder per case, so the copy set aside is corrupt-1 each time.
        test::TempFolder folder;
        {
            PreferenceStore store(folder.path());
            store.SetInt("state", 1);
            ASSERT_TRUE(store.Save());
        }
        {
            // Loading 1 and saving 2 on destruction leaves 1 in the backup. Several damaged texts
            // still contain the 2, so reading 1 proves that nothing was salvaged from them.
            PreferenceStore store(folder.path());
            store.SetInt("state", 2);
        }
        test::WriteText(folder / "prefs.json", text);
        LogCapture log;
        {
            PreferenceStore store(folder.path());
            EXPECT_EQ(store.GetInt("state"), 1) << text;
            // Damage, recovery and the name of the kept copy all go into one warning.
            ASSERT_EQ(log.Lines().size(), 1u) << text;
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
            EXPECT_TRUE(log.Contains("restored the last good state from prefs.json.bak")) << text;
            EXPECT_TRUE(log.Contains("kept it as prefs.json.corrupt-1")) << text;
            // The copy is compared byte for byte, NULs included.
            EXPECT_EQ(test::ReadText(folder / "prefs.json.corrupt-1"), text);
        }
        // The restored state was written back as the main file, and the backup is still good.
        log.Clear();
        EXPECT_EQ(PreferenceStore(folder.path()).GetInt("state"), 1) << text;
        EXPECT_TRUE(log.Lines().empty());
        // Removing the repaired main file forces a read of the backup. It must still hold 1, so
        // the repair can't have replaced it with the damaged text.
        fs::remove(folder / "prefs.json");
        EXPECT_EQ(PreferenceStore(folder.path()).GetInt("state"), 1) << text;
    }
}

TEST_F(PreferenceFile, BothFilesDamagedStartsFreshKeepsThemAsideAndLogsOnce) {
    SaveTwoStates(1, 2);
    // A kept copy from earlier must not be overwritten: the new one takes the next free number, 2.
    // The backup's copies are numbered separately and start at 1.
    test::WriteText(folder_ / "prefs.json.corrupt-1", "an earlier casualty");
    test::WriteText(Main(), "{ broken");
    test::WriteText(Backup(), "[]");
    LogCapture log;
    {
        PreferenceStore store(folder_.path());
        EXPECT_FALSE(store.HasKey("state"));
        EXPECT_TRUE(store.AllValues().empty());
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("starting fresh"));
    // This part of the message comes from the backup, whose text "[]" is valid JSON of the wrong
    // kind.
    EXPECT_TRUE(log.Contains("expected a JSON object, found array"));
    EXPECT_EQ(test::ReadText(folder_ / "prefs.json.corrupt-1"), "an earlier casualty");
    EXPECT_EQ(test::ReadText(folder_ / "prefs.json.corrupt-2"), "{ broken");
    EXPECT_EQ(test::ReadText(folder_ / "prefs.json.bak.corrupt-1"), "[]");
    // Both files were moved aside, not copied, and an empty store that nobody changed writes no
    // new one.
    EXPECT_FALSE(fs::exists(Main()));
    EXPECT_FALSE(fs::exists(Backup()));

    // The next start is an ordinary first start: nothing more to say.
    log.Clear();
    PreferenceStore again(folder_.path());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceFile, MissingMainFileFallsBackToTheBackup) {
    SaveTwoStates(1, 2);
    // Missing is handled apart from damaged: the log says so, and the backup's state is used in
    // the same way.
    fs::remove(Main());
    LogCapture log;
    EXPECT_EQ(PreferenceStore(folder_.path()).GetInt("state"), 1);
    EXPECT_EQ(log.Count("prefs.json is missing"), 1);
    EXPECT_EQ(PreferenceStore(folder_.path()).GetInt("state"), 1);
}

TEST_F(PreferenceFile, EntriesOfAnUnexpectedShapeAreSkippedOneLineEach) {
    // Of the 13 entries, 4 are kept: the two good ones, the text "3" and the whole float 4.0,
    // which both convert to an int without loss. 2147483648 is one more than the largest int, and
    // 1e39 is beyond the largest float, about 3.4e38.
    test::WriteText(Main(), R"({
        "good": {"int": 5},
        "int as text": {"int": "3"},
        "int as whole float": {"int": 4.0},
        "int with fraction": {"int": 3.5},
        "int too big": {"int": 2147483648},
        "float as word": {"float": "fast"},
        "float too big": {"float": 1e39},
        "string as number": {"string": 5},
        "bare number": 5,
        "two types": {"int": 1, "float": 2},
        "empty": {},
        "unknown type": {"bool": true},
        "also good": {"float": 7}
    })");
    LogCapture log;
    PreferenceStore store(folder_.path());
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_EQ(store.GetFloat("also good"), 7.f);
    EXPECT_EQ(store.GetInt("int as text"), 3);
    EXPECT_EQ(store.GetInt("int as whole float"), 4);
    EXPECT_EQ(store.AllValues().size(), 4u);
    // Nine lines for skipped entries and two for the ints that were converted. A whole number
    // under "float", as in "also good", is accepted without a line.
    EXPECT_EQ(log.Lines().size(), 11u);
    EXPECT_EQ(log.Count("skipped key \"int too big\""), 1);
    EXPECT_EQ(log.Count("skipped key"), 9);
    EXPECT_TRUE(log.Contains("key \"int as text\" in " + Main().string() +
                             " holds {\"int\":\"3\"}; read it as the int 3"));
    EXPECT_TRUE(
        log.Contains("expected {\"int\": n}, {\"float\": x} or {\"string\": \"s\"}, found {\"bool\":true}"));
    EXPECT_FALSE(store.IsDirty()) << "a readable file is not rewritten just for being read";
}

// The entries a file held beyond what the store kept are not thrown away: the file as it was is kept
// aside, once, before the first save replaces it.
TEST_F(PreferenceFile, OneBadEntryAmongGoodOnesCostsOnlyThatEntryAndTheFileIsKeptAside) {
    // The first eight break the text encoding, which makes a strict JSON parser refuse the entire
    // file. The others are readable JSON of the wrong shape. In both kinds the loss must stay
    // limited to the one entry.
    const std::string bad[] = {
        "\"name\": {\"string\": \"caf\xe9\"}",           // Latin-1, not UTF-8
        "\"caf\xe9\": {\"int\": 3}",                     // in the key
        "\"name\": {\"string\": \"\xe2\x82\"}",          // cut short
        "\"name\": {\"string\": \"\xc0\xaf\"}",          // overlong
        "\"name\": {\"string\": \"\xed\xa0\x80\"}",      // an encoded surrogate
        "\"name\": {\"string\": \"\xf4\x90\x80\x80\"}",  // past U+10FFFF
        "\"name\": {\"string\": \"\\ud83d alone\"}",     // a lone surrogate escape
        "\"name\": {\"string\": \"\\udc00\"}",
        "\"name\": {\"int\": 3.5}",
        "\"name\": {\"int\": \"3 coins\"}",
        "\"name\": {\"bool\": true}",
        "\"name\": {\"string\": [[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]}",
    };
    for (const std::string& entry : bad) {
        SCOPED_TRACE(entry);
        test::TempFolder folder;
        const std::string text = "{\n  \"NumberOfCoinKey\": {\"int\": 1234},\n  " + entry +
                                 ",\n  \"LevelStatusKey3\": {\"int\": 3},\n  \"greeting\": {\"string\": "
                                 "\"Gr\u00fc\u00dfe \\\"\xf0\x9f\x99\x82\\\" \\ud83d\\ude42\"}\n}\n";
        test::WriteText(folder / "prefs.json", text);
        LogCapture log;
        {
            PreferenceStore store(folder.path());
            EXPECT_EQ(store.GetInt("NumberOfCoinKey"), 1234);
            EXPECT_EQ(store.GetInt("LevelStatusKey3"), 3);
            EXPECT_EQ(store.GetString("greeting"), "Grüße \"🙂\" 🙂");
            EXPECT_EQ(store.AllValues().size(), 3u);
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
            EXPECT_TRUE(log.Contains("skipped key \"")) << log.Lines()[0].text;
            EXPECT_FALSE(store.IsDirty());
            EXPECT_FALSE(fs::exists(folder / "prefs.json.corrupt-1")) << "nothing is written just for a read";
            store.SetInt("NumberOfCoinKey", 1284);
            ASSERT_TRUE(store.Save());
            // The copy holds the text from before the save, bad entry included, which the new main
            // file no longer has.
            EXPECT_EQ(test::ReadText(folder / "prefs.json.corrupt-1"), text);
            store.SetInt("NumberOfCoinKey", 1334);
            ASSERT_TRUE(store.Save());
            EXPECT_FALSE(fs::exists(folder / "prefs.json.corrupt-2")) << "kept aside once";
        }
        log.Clear();
        PreferenceStore again(folder.path());
        EXPECT_EQ(again.GetInt("NumberOfCoinKey"), 1334);
        EXPECT_EQ(again.AllValues().size(), 3u);
        // The rewritten file has only the three good entries, so the warning doesn't come back at
        // the next start.
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(PreferenceFile, AValueOfAnotherTypeThanTheGameReadsIsKeptAsideBeforeItIsOverwritten) {
    const std::string text = R"({"NumberOfCoinKey": {"string": "lots"}, "LastLevelKey": {"float": 12.0}})";
    test::WriteText(Main(), text);
    LogCapture log;
    {
        PreferenceStore store(folder_.path());
        EXPECT_TRUE(log.Lines().empty()) << "the file itself is well formed";
        // The float 12.0 is exactly an int, so the stored value wins over the default 1.
        EXPECT_EQ(store.GetInt("LastLevelKey", 1), 12);
        EXPECT_EQ(store.GetInt("NumberOfCoinKey", 0), 0);
        // Asked twice on purpose: the mismatch is logged once per key, not once per read, which
        // leaves two lines for the two keys.
        EXPECT_EQ(store.GetInt("NumberOfCoinKey", 0), 0);
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(log.Count("\"LastLevelKey\" is stored as the float 12, not an int; read it as that value"),
                  1);
        EXPECT_EQ(
            log.Count("\"NumberOfCoinKey\" is stored as the string \"lots\", not an int; using the default"),
            1);
        // The game was given 0 instead of "lots", so this write would wipe out a value it never
        // saw. That is why the file is copied aside before the save.
        store.SetInt("NumberOfCoinKey", 50);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(test::ReadText(folder_ / "prefs.json.corrupt-1"), text);
        store.SetInt("NumberOfCoinKey", 100);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(fs::exists(folder_ / "prefs.json.corrupt-2"));
    }
    // An exact reading loses nothing: no copy for it.
    test::TempFolder exact;
    test::WriteText(exact / "prefs.json", R"({"NumberOfCoinKey": {"float": 120.0}})");
    PreferenceStore store(exact.path());
    EXPECT_EQ(store.GetInt("NumberOfCoinKey"), 120);
    // The game did get the stored 120 here, so replacing it with 170 destroys nothing unseen.
    store.SetInt("NumberOfCoinKey", 170);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(exact / "prefs.json.corrupt-1"));
}

TEST_F(PreferenceFile, TemporaryFilesOfAKilledSaveAreRemovedOnStart) {
    SaveTwoStates(1, 2);
    // This leftover is complete and newer than the main file, yet it isn't used: the state stays
    // 2, because a save counts only once it has taken the main file's place.
    test::WriteText(folder_ / "prefs.json.tmp", R"({"state": {"int": 3}})");
    test::WriteText(folder_ / "prefs.json.bak.tmp", R"({"state": {"int")");
    LogCapture log;
    PreferenceStore store(folder_.path());
    EXPECT_EQ(store.GetInt("state"), 2);
    EXPECT_FALSE(fs::exists(folder_ / "prefs.json.tmp"));
    EXPECT_FALSE(fs::exists(folder_ / "prefs.json.bak.tmp"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferenceFile, FailedSaveKeepsChangesAndLogsOnce) {
    PreferenceStore store(folder_.path());
    // A folder in the way of the temporary file makes every save fail, even for root.
    fs::create_directory(folder_ / "prefs.json.tmp");
    // The content matters: an empty folder could be deleted like a file, while a folder with
    // something in it resists a plain remove.
    fs::create_directory(folder_ / "prefs.json.tmp" / "occupied");
    LogCapture log;
    store.SetInt("a", 1);
    EXPECT_FALSE(store.FlushIfDirty());
    store.SetInt("a", 2);
    // The second failure is silent. Only the first is logged, so a full disk, say, doesn't fill
    // the log at each flush.
    EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_TRUE(store.IsDirty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("prefs.json.tmp"));

    // With the obstacle gone, a flush alone is enough. The store stayed dirty and kept the latest
    // value, 2, without its being set again.
    fs::remove_all(folder_ / "prefs.json.tmp");
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(PreferenceStore(folder_.path()).GetInt("a"), 2);
}

TEST_F(PreferenceFile, MissingDataFolderIsCreated) {
    // Neither level exists yet, so saving has to create the parent as well.
    fs::path nested = folder_ / "a" / "b";
    {
        PreferenceStore store(nested);
        store.SetString("k", "v");
    }
    EXPECT_EQ(PreferenceStore(nested).GetString("k"), "v");
}
