// The save format, byte for byte: what each setting writes, and what stored text reads back as.
#include "game/Utils/SectionSettings.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameController/LevelData.h"
#include "game/Utils/PinnedClock.h"
#include "game/Utils/PlayerPrefsX.h"
#include "game/Utils/SettingsText.h"

namespace game {
namespace {

using engine::PreferenceStore;
using namespace test;
using Entries = std::vector<std::pair<std::string, PreferenceStore::Value>>;

// What the getters return on an empty store. The FreshInstall row lists no written entries, so
// reading these defaults must not store them.
const std::string kFreshInstall =
    "music=true sound=true last=1 current=1 reply=false pass=false bonus=1 kills=0 firstOpen=true "
    "stiffness=2 elasticity=1 vibrate=1 coins=0 line=Line skin=Normal hat=Normal weapon=Normal "
    "lines=[] skins=[] hats=[] weapons=[] byAds=[] firstOpenRoom=false lv30=false firstSetupRoom=true "
    "roomActives=[] roomUnlocks=[]";

// One line of text for the settings, so that a row can compare them in one go. The order and
// spacing must match kFreshInstall and the result of EverySettingWritesItsKey. RoomCoinLastClaimed
// is left out because reading it without a stored value writes the current time, which would break
// the FreshInstall row.
std::string EverySetting() {
    using S = SectionSettings;
    return "music=" + Render(S::MusicEnable()) + " sound=" + Render(S::SoundEnable()) +
           " last=" + Render(S::LastLevel()) + " current=" + Render(S::CurrentLevel()) +
           " reply=" + Render(S::IsReplyLevel()) + " pass=" + Render(S::PassTotalLevel()) +
           " bonus=" + Render(S::CurrentLevelBonusID()) + " kills=" + Render(S::BestKills()) +
           " firstOpen=" + Render(S::FirstOpen()) + " stiffness=" + Render(S::StiffnessSlider()) +
           " elasticity=" + Render(S::ElasticitySlider()) + " vibrate=" + Render(S::VibrateSlider()) +
           " coins=" + Render(S::NumberOfCoin()) + " line=" + Render(S::CurrentLineActive()) +
           " skin=" + Render(S::CurrentSkinActive()) + " hat=" + Render(S::CurrentHatActive()) +
           " weapon=" + Render(S::CurrentWeaponActive()) + " lines=" + Render(S::GetListLineActives()) +
           " skins=" + Render(S::GetListSkinActives()) + " hats=" + Render(S::GetListHatActives()) +
           " weapons=" + Render(S::GetListWeaponActives()) +
           " byAds=" + Render(S::GetListLevelUnlockByAds()) + " firstOpenRoom=" + Render(S::FirstOpenRoom()) +
           " lv30=" + Render(S::OpenRoomAtLV30()) + " firstSetupRoom=" + Render(S::FirstSetupRoom()) +
           " roomActives=" + Render(S::GetCurrentRoomActives()) +
           " roomUnlocks=" + Render(S::GetListRoomUnlocks());
}

// Writes through the setters and then reads back through the getters. Nearly all values differ
// from the defaults, so a setter that did nothing would show up in the text.
std::string WriteEverySetting() {
    using S = SectionSettings;
    S::SetMusicEnable(false);
    S::SetSoundEnable(false);
    S::SetLastLevel(12);
    S::SetCurrentLevel(9);
    S::SetIsReplyLevel(true);
    S::SetCurrentLevelBonusID(4);
    S::SetBestKills(31);
    S::SetFirstOpen(false);
    S::SetStiffnessSlider(2.5f);
    S::SetElasticitySlider(0.5f);
    S::SetVibrateSlider(0.25f);
    // A negative total is stored and read back as it is, without being raised to zero.
    S::SetNumberOfCoin(-20);
    S::SetCurrentLineActive(LineType::Rainbow);
    S::SetCurrentSkinActive(SkinType::Skin5);
    S::SetCurrentHatActive(HatType::Hat12);
    S::SetCurrentWeaponActive(WeaponType::Weapon3);
    S::SetListLineActives({LineType::Line, LineType::Chain});
    S::SetListSkinActives({SkinType::Normal});
    S::SetListHatActives({HatType::Normal, HatType::Hat12, HatType::Hat26});
    // An empty list is still written, as a header without elements, and does not remove the key.
    S::SetListWeaponActives({});
    S::SetListLevelUnlockByAds({1, 256, -1});
    S::SetFirstOpenRoom(true);
    S::SetOpenRoomAtLV30(true);
    // No setter for firstSetupRoom is called here, yet it reads true on a fresh install and false
    // after these writes. It has no entry of its own in the row either, so it follows from other
    // stored values.
    S::SetListRoomActives({});
    S::SetListRoomUnlocks({1});
    // Built from fields, so the stored text ends after the fraction, without an offset.
    S::SetRoomCoinLastClaimed(DateTime::FromFields(2024, 3, 5, 0, 0, 1));
    return EverySetting();
}

// One case of the table: fill the store, make one call, then compare its result, the whole store
// and the log. An empty after list therefore claims that the call writes nothing.
struct Row {
    const char* name;
    Entries before;                     // stored before the call
    std::function<std::string()> call;  // its result, rendered
    std::string result;
    Entries after;    // entries written by the call; every other entry must stay as it was
    std::string log;  // the one warning or error expected ("LEVEL text"), or none
};

// GoogleTest finds this overload by argument lookup and prints the row's name in its messages;
// without it the row would be dumped as raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The key for the entries in the table. The helpers below spell out the same "K" in their calls,
// so the two must stay equal.
const std::string kK = "K";
// Returns a function and not a result: the table is built during static initialization, before a
// test has set a current store. The read happens when StoredFormat runs the row.
auto IntArray() {
    return [] { return Render(PlayerPrefsX::GetIntArray("K")); };
}
auto StringArray() {
    return [] { return Render(PlayerPrefsX::GetStringArray("K")); };
}
// The vector is captured by value because the function lives on in the table after this helper has
// returned. The rendered result is the bool that SetIntArray returns.
auto SetInts(std::vector<int> v) {
    return [v] { return Render(PlayerPrefsX::SetIntArray("K", v)); };
}
// As SetInts, for strings. A rejected array renders as "false", and its row then expects the store
// to be unchanged.
auto SetStrings(std::vector<std::string> v) {
    return [v] { return Render(PlayerPrefsX::SetStringArray("K", v)); };
}
// Shared by the rows whose stored text cannot be split or decoded. A readable header of the wrong
// array type has its own message, which names the type expected.
const std::string kCorrupt = "ERROR Corrupt preference file for K";
// The longest element accepted, as the header gives each length one byte. The rejection row adds
// one more letter to reach 256.
const std::string k255 = std::string(255, 'a');
// The time set in SetUp, 07:07:09.1234567 UTC, as the pinned zone seven hours east shows it.
// Change the two together.
const std::string kNow = "2024-03-05T14:07:09.1234567+07:00";

// A string array is stored as a Base64 header, a bar and the elements run together. The header
// starts with a type byte and then holds one length per element, so "LineChain" splits into 4 and
// 5. The first bar ends the header, since Base64 has no bar, and later ones belong to the
// elements. Lengths count UTF-16 units: an accented letter is 1 and an emoji 2, so 128 emoji make
// 256 and are refused. A refused array leaves the old value in place, and a damaged one reads as
// empty without being overwritten.
const Row kRows[] = {
    // Int arrays.
    {"EmptyIntArrayIsAQ", {}, SetInts({}), "true", {{kK, "AQ=="}}, ""},
    {"AQReadsAsEmpty", {{kK, "AQ=="}}, IntArray(), "[]", {}, ""},
    {"IntsAreFourLittleEndianBytes", {}, SetInts({1, 256, -1}), "true", {{kK, "AQEAAAAAAQAA/////w=="}}, ""},
    {"IntsReadBack", {{kK, "AQEAAAAAAQAA/////w=="}}, IntArray(), "[1,256,-1]", {}, ""},
    {"AbsentIntArrayIsEmpty", {}, IntArray(), "[]", {}, ""},
    {"IntArrayNotBase64IsCorrupt", {{kK, "AQ=*"}}, IntArray(), "[]", {}, kCorrupt},
    {"IntArrayWithAPartialIntIsCorrupt", {{kK, "AQI="}}, IntArray(), "[]", {}, kCorrupt},
    {"IntArrayOfNoBytesIsCorrupt", {{kK, ""}}, IntArray(), "[]", {}, kCorrupt},
    {"IntArrayWithTheStringTypeByte",
     {{kK, "AwAAAAA="}},
     IntArray(),
     "[]",
     {},
     "ERROR K is not a Int32 array"},
    // String arrays.
    {"EmptyStringArrayIsAwBar", {}, SetStrings({}), "true", {{kK, "Aw==|"}}, ""},
    {"AwBarReadsAsEmpty", {{kK, "Aw==|"}}, StringArray(), "[]", {}, ""},
    {"HeaderHoldsEachLength", {}, SetStrings({"Line", "Chain"}), "true", {{kK, "AwQF|LineChain"}}, ""},
    {"StringsReadBack", {{kK, "AwQF|LineChain"}}, StringArray(), "[\"Line\",\"Chain\"]", {}, ""},
    {"AbsentStringArrayIsEmpty", {}, StringArray(), "[]", {}, ""},
    {"Element255UnitsLong", {}, SetStrings({k255}), "true", {{kK, "A/8=|" + k255}}, ""},
    {"Element256UnitsLongIsRejected",
     {{kK, "Aw==|"}},
     SetStrings({"ok", k255 + "a"}),
     "false",
     {},
     "ERROR Strings cannot be longer than 255 characters when setting K"},
    {"EmojiCountTwoUnitsSo128AreTooMany",
     {},
     SetStrings({Repeat("\xF0\x9F\x98\x80", 128)}),
     "false",
     {},
     "ERROR Strings cannot be longer than 255 characters when setting K"},
    {"BarsInsideElements", {}, SetStrings({"a|b", "|", ""}), "true", {{kK, "AwMBAA==|a|b|"}}, ""},
    {"BarsInsideElementsReadBack", {{kK, "AwMBAA==|a|b|"}}, StringArray(), "[\"a|b\",\"|\",\"\"]", {}, ""},
    {"AccentCountsOneEmojiTwo",
     {},
     SetStrings({"\xC3\xA9", "\xF0\x9F\x98\x80"}),
     "true",
     {{kK, "AwEC|\xC3\xA9\xF0\x9F\x98\x80"}},
     ""},
    {"AccentAndEmojiReadBack",
     {{kK, "AwEC|\xC3\xA9\xF0\x9F\x98\x80"}},
     StringArray(),
     "[\"\xC3\xA9\",\"\xF0\x9F\x98\x80\"]",
     {},
     ""},
    {"InvalidUtf8IsRejected",
     {},
     SetStrings({"\xC3"}),
     "false",
     {},
     "ERROR Strings must be valid UTF-8 when setting K"},
    {"NoSeparatorIsCorrupt", {{kK, "AwQF"}}, StringArray(), "[]", {}, kCorrupt},
    {"SeparatorBeforeIndex4IsCorrupt", {{kK, "Aw|x"}}, StringArray(), "[]", {}, kCorrupt},
    {"HeaderNotBase64IsCorrupt", {{kK, "Aw=*|Line"}}, StringArray(), "[]", {}, kCorrupt},
    {"HeaderWithTheIntTypeByte", {{kK, "AQ==|"}}, StringArray(), "[]", {}, "ERROR K is not a string array"},
    {"ElementsShorterThanTheHeaderSays", {{kK, "AwQF|LineChai"}}, StringArray(), "[]", {}, kCorrupt},
    {"TextAfterTheLastElementIsIgnored", {{kK, "AwQ=|Linexyz"}}, StringArray(), "[\"Line\"]", {}, ""},
    {"LengthEndingInsideAnEmojiIsCorrupt",
     {{kK, "AwE=|\xF0\x9F\x98\x80"}},
     StringArray(),
     "[]",
     {},
     kCorrupt},
    // Bools.
    {"TrueIsInt1", {}, [] { return Render(PlayerPrefsX::SetBool("K", true)); }, "true", {{kK, 1}}, ""},
    {"FalseIsInt0", {}, [] { return Render(PlayerPrefsX::SetBool("K", false)); }, "true", {{kK, 0}}, ""},
    {"OnlyAStored1IsTrue",
     {{kK, 2}},
     [] { return Render(PlayerPrefsX::GetBool("K", true)); },
     "false",
     {},
     ""},
    {"AbsentBoolIsTheDefault", {}, [] { return Render(PlayerPrefsX::GetBool("K", true)); }, "true", {}, ""},
    // The settings.
    {"FreshInstall", {}, EverySetting, kFreshInstall, {}, ""},
    {"EverySettingWritesItsKey",
     {},
     WriteEverySetting,
     "music=false sound=false last=12 current=9 reply=true pass=false bonus=4 kills=31 firstOpen=false "
     "stiffness=2.5 elasticity=0.5 vibrate=0.25 coins=-20 line=Rainbow skin=Skin5 hat=Hat12 weapon=Weapon3 "
     "lines=[Line,Chain] skins=[Normal] hats=[Normal,Hat12,Hat26] weapons=[] byAds=[1,256,-1] "
     "firstOpenRoom=true lv30=true firstSetupRoom=false roomActives=[] roomUnlocks=[1]",
     {{"MusicKey", 0},
      {"SoundKey", 0},
      {"LastLevelKey", 12},
      {"CurrentLevelKey", 9},
      {"IsReplyLevelKey", 1},
      {"CurrentLevelBonusKey", 4},
      {"BestKillsKey", 31},
      {"FirstOpenKey", 0},
      {"StiffnessSliderKey", 2.5f},
      {"ElascticitySliderKey", 0.5f},
      {"VibrateSliderKey", 0.25f},
      {"NumberOfCoinKey", -20},
      {"CurrentLineDataKey", "Rainbow"},
      {"CurrentSkinDataKey", "Skin5"},
      {"CurrentHatDataKey", "Hat12"},
      {"CurrentWeaponDataKey", "Weapon3"},
      {"ListLineActivesKey", "AwQF|LineChain"},
      {"ListSkinActivesKey", "AwY=|Normal"},
      {"ListHatActivesKey", "AwYFBQ==|NormalHat12Hat26"},
      {"ListWeaponActivesKey", "Aw==|"},
      {"ListLevelUnlockByAdsKey", "AQEAAAAAAQAA/////w=="},
      {"FirstOpenRoomKey", 1},
      {"OpenRoomAtLevel30Key", 1},
      {"CurrentRoomDataKey", "AQ=="},
      {"ListRoomUnlockKey", "AQEAAAA="},
      {"RoomClaimCoinLastTimeKey", "2024-03-05T00:00:01.0000000"}},
     ""},
    {"CurrentLevelFallsBackToLastLevel",
     {{"LastLevelKey", 7}},
     [] { return Render(SectionSettings::CurrentLevel()); },
     "7",
     {},
     ""},
    {"StoredCurrentLevelWins",
     {{"LastLevelKey", 7}, {"CurrentLevelKey", 3}},
     [] { return Render(SectionSettings::CurrentLevel()); },
     "3",
     {},
     ""},
    {"PassTotalLevelIsFalseBelowLevel170",
     {{"PassTotalLevelKey", 1}, {"LastLevelKey", 169}},
     [] { return Render(SectionSettings::PassTotalLevel()); },
     "false",
     {},
     ""},
    {"PassTotalLevelAtLevel170",
     {{"PassTotalLevelKey", 1}, {"LastLevelKey", 170}},
     [] { return Render(SectionSettings::PassTotalLevel()); },
     "true",
     {},
     ""},
    {"PassTotalLevelNeedsTheFlag",
     {{"LastLevelKey", 170}},
     [] { return Render(SectionSettings::PassTotalLevel()); },
     "false",
     {},
     ""},
    {"EnumListSkipsUnknownNames",
     {{"ListLineActivesKey", "AwUGBA==|ChainBananaRope"}},
     [] { return Render(SectionSettings::GetListLineActives()); },
     "[Chain,Rope]",
     {},
     "WARNING ListLineActivesKey: skipped \"Banana\", which names no LineType"},
    {"EquippedItemReadsByName",
     {{"CurrentWeaponDataKey", "Weapon3"}},
     [] { return Render(SectionSettings::CurrentWeaponActive()); },
     "Weapon3",
     {},
     ""},
    {"EquippedItemWithAnUnknownName",
     {{"CurrentSkinDataKey", "Skin9"}},
     [] { return Render(SectionSettings::CurrentSkinActive()); },
     "Normal",
     {},
     "ERROR CurrentSkinDataKey holds \"Skin9\", expected a SkinType member name; reading it as Normal"},
    {"AbsentLevelStateIsLock", {}, [] { return Render(LevelData(4).State()); }, "Lock", {}, ""},
    {"StoredLevelState",
     {{"LevelStatusKey169", 2}},
     [] { return Render(LevelData(169).State()); },
     "Unlock",
     {},
     ""},
    {"LevelStateWritesItsInt",
     {},
     [] {
         // Goes through a named object because the state is set and then read back. The level's
         // number ends the key, so level 0 writes LevelStatusKey0.
         LevelData level(0);
         level.SetState(LevelState::Pass);
         return Render(level.State());
     },
     "Pass",
     {{"LevelStatusKey0", 3}},
     ""},
    {"LevelStateOutOfRange",
     {{"LevelStatusKey3", 9}},
     [] { return Render(LevelData(3).State()); },
     "Lock",
     {},
     "ERROR LevelStatusKey3 holds 9, expected a level state from 0 to 3; reading it as Lock"},
    {"RoomClaimNeverStoredStoresNow",
     {},
     [] { return SectionSettings::RoomCoinLastClaimed().ToRoundTripString(); },
     kNow,
     {{"RoomClaimCoinLastTimeKey", kNow}},
     ""},
    {"RoomClaimWithAnotherOffsetReadsAsLocal",
     {{"RoomClaimCoinLastTimeKey", "2024-03-05T10:00:00.0000000+02:00"}},
     [] { return SectionSettings::RoomCoinLastClaimed().ToRoundTripString(); },
     "2024-03-05T15:00:00.0000000+07:00",
     {},
     ""},
    {"RoomClaimUnreadableReadsAsNowAndStoresIt",
     {{"RoomClaimCoinLastTimeKey", "yesterday"}},
     [] { return SectionSettings::RoomCoinLastClaimed().ToRoundTripString(); },
     kNow,
     {{"RoomClaimCoinLastTimeKey", kNow}},
     "ERROR RoomClaimCoinLastTimeKey holds \"yesterday\", expected a date-time like "
     "2024-03-05T14:07:09.1234567+07:00; reading it as now and storing that"},
    // A coin collected with the clock at 2038 would stop the room's coins until 2038.
    {"RoomClaimMoreThanAYearAheadReadsAsNowAndStoresIt",
     {{"RoomClaimCoinLastTimeKey", "2038-01-19T03:14:08.0000000+07:00"}},
     [] { return SectionSettings::RoomCoinLastClaimed().ToRoundTripString(); },
     kNow,
     {{"RoomClaimCoinLastTimeKey", kNow}},
     "ERROR RoomClaimCoinLastTimeKey holds \"2038-01-19T03:14:08.0000000+07:00\", which lies more than a "
     "year ahead of the clock; reading it as now and storing that"},
    {"RoomClaimHalfAYearAheadIsKept",
     {{"RoomClaimCoinLastTimeKey", "2024-09-05T00:00:00.0000000+07:00"}},
     [] { return SectionSettings::RoomCoinLastClaimed().ToRoundTripString(); },
     "2024-09-05T00:00:00.0000000+07:00",
     {},
     ""},
    {"RoomClaimHugeTextIsQuotedCut",
     {{"RoomClaimCoinLastTimeKey", std::string(1 << 20, 'x')}},
     [] { return SectionSettings::RoomCoinLastClaimed().ToRoundTripString(); },
     kNow,
     {{"RoomClaimCoinLastTimeKey", kNow}},
     "ERROR RoomClaimCoinLastTimeKey holds \"" + std::string(40, 'x') +
         "...\", expected a date-time like 2024-03-05T14:07:09.1234567+07:00; reading it as now and storing "
         "that"},
};

// Runs one row of kRows per test. GoogleTest creates a new fixture object for each, so a row
// starts with an empty store and cannot see what another one wrote.
class SavedSettings : public testing::TestWithParam<Row> {
  protected:
    void SetUp() override {
        // The settings calls take no store argument; they work on the current one, so this has to
        // be set before anything is read or written.
        PreferenceStore::SetCurrent(&store_);
        // Fixes the time that the claim rows store and compare with: half a year ahead of it is
        // kept, while 2038 is more than a year ahead and is replaced.
        clock_.SetNow(test::PinnedClock::Utc(2024, 3, 5, 7, 7, 9, 1234567));
    }
    // The current store is a plain pointer to a member, so it is cleared before the fixture and
    // its store are destroyed.
    void TearDown() override { PreferenceStore::SetCurrent(nullptr); }

    PreferenceStore store_;
    // The zone is set during construction, before SetUp sets the time. The destructor puts back
    // the previous zone and drops the fixed clock.
    test::PinnedClock clock_{"UTC-7"};
};

TEST_P(SavedSettings, StoredFormat) {
    const Row& row = GetParam();
    for (const auto& [key, value] : row.before) {
        // The setter follows from the type held in the variant, so a row writes 2 for an int
        // entry, 2.5f for a float and quoted text for a string.
        std::visit(
            [&, &key = key](const auto& v) {
                // A compile-time choice is needed: the lambda is compiled once for each type in
                // the variant, and a setter for another type might not accept the value.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>)
                    store_.SetInt(key, v);
                else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                    store_.SetFloat(key, v);
                else
                    store_.SetString(key, v);
            },
            value);
    }
    // Taken after the starting entries are stored and before the call, so whatever the call leaves
    // alone is expected back unchanged.
    PreferenceStore::Values expected = store_.AllValues();
    // Replaces a key that is already there, as when the stored "yesterday" gives way to the
    // current time; a plain insert would keep the old value.
    for (const auto& [key, value] : row.after) expected.insert_or_assign(key, value);
    // Starts after the store has been filled, so that only messages from the call itself are
    // compared.
    engine::LogCapture log;

    // The row's call runs here, once. The checks on the store and the log below depend on it
    // having been made.
    EXPECT_EQ(row.call(), row.result);

    // The whole store is compared and not just the expected keys, so a stray write fails the row
    // too.
    EXPECT_EQ(Dump(store_.AllValues()), Dump(expected));
    std::vector<std::string> logged;
    // Info lines are skipped. What remains gets the prefix used in Row::log, ERROR for errors and
    // WARNING for the rest.
    for (const engine::LogLine& line : log.Lines())
        if (line.level != engine::LogLevel::Info)
            logged.push_back((line.level == engine::LogLevel::Error ? "ERROR " : "WARNING ") + line.text);
    // Compares the complete list: a second message fails the row, and so does any warning or error
    // where log is empty.
    EXPECT_EQ(logged, row.log.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.log});
}

INSTANTIATE_TEST_SUITE_P(Encodings, SavedSettings, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             // The row's name becomes part of the test's name. GoogleTest requires
                             // such names to be unique and made of letters, digits and
                             // underscores, so a new row must keep to that.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
