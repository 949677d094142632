/*
 * Reads and writes the game's saved settings, each under its own key in the preference store.
 * Numbers go to the store directly, while flags, int lists and name lists pass through
 * PlayerPrefsX. Item choices are saved as enum member names, which the helpers below convert in
 * both directions. Validation happens mostly on reading: sliders and the bonus level are clamped,
 * unknown names fall back or are skipped, and an unusable claim time is replaced. Most reads leave
 * the store alone; RoomCoinLastClaimed is the getter that may also write.
 */
#include "game/Utils/SectionSettings.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceConversion.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Utils/PlayerPrefsX.h"

namespace game {
namespace {

using engine::Log;

constexpr std::string_view kMusicKey = "MusicKey";
constexpr std::string_view kSoundKey = "SoundKey";
constexpr std::string_view kLastLevelKey = "LastLevelKey";
constexpr std::string_view kCurrentLevelKey = "CurrentLevelKey";
constexpr std::string_view kIsReplyLevelKey = "IsReplyLevelKey";
constexpr std::string_view kPassTotalLevelKey = "PassTotalLevelKey";
constexpr std::string_view kCurrentLevelBonusKey = "CurrentLevelBonusKey";
constexpr std::string_view kPassTotalLevelBonusKey = "PassTotalLevelBonusKey";
constexpr std::string_view kBestKillsKey = "BestKillsKey";
constexpr std::string_view kFirstOpenKey = "FirstOpenKey";
constexpr std::string_view kStiffnessSliderKey = "StiffnessSliderKey";
// The stored text is spelled differently from the constant's name. Correcting it would make an
// existing entry look absent, and the slider would read its default of 1.
constexpr std::string_view kElasticitySliderKey = "ElascticitySliderKey";
constexpr std::string_view kVibrateSliderKey = "VibrateSliderKey";
constexpr std::string_view kNumberOfCoinKey = "NumberOfCoinKey";
constexpr std::string_view kCurrentLineDataKey = "CurrentLineDataKey";
constexpr std::string_view kCurrentSkinDataKey = "CurrentSkinDataKey";
constexpr std::string_view kCurrentHatDataKey = "CurrentHatDataKey";
constexpr std::string_view kCurrentWeaponDataKey = "CurrentWeaponDataKey";
constexpr std::string_view kListLineActivesKey = "ListLineActivesKey";
constexpr std::string_view kListSkinActivesKey = "ListSkinActivesKey";
constexpr std::string_view kListHatActivesKey = "ListHatActivesKey";
constexpr std::string_view kListWeaponActivesKey = "ListWeaponActivesKey";
constexpr std::string_view kListLevelUnlockByAdsKey = "ListLevelUnlockByAdsKey";
constexpr std::string_view kFirstOpenRoomKey = "FirstOpenRoomKey";
constexpr std::string_view kOpenRoomAtLevel30Key = "OpenRoomAtLevel30Key";
// Holds an int array of room item IDs, whereas the line, skin, hat and weapon entries with similar
// names each hold a single enum member name.
constexpr std::string_view kCurrentRoomDataKey = "CurrentRoomDataKey";
constexpr std::string_view kListRoomUnlockKey = "ListRoomUnlockKey";
constexpr std::string_view kRoomClaimCoinLastTimeKey = "RoomClaimCoinLastTimeKey";
constexpr std::string_view kRoomCoinsOnFloorKey = "RoomCoinsOnFloorKey";

// The current store is looked up on every use, so no reference to it is kept between calls.
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

// Formats for log lines only. %g drops trailing zeros, so 2.5 prints as "2.5" where std::to_string
// would give "2.500000", and its longest float output fits easily in 32 characters.
std::string ShortText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

float ReadSlider(std::string_view key, float defaultValue, SectionSettings::SliderRange range) {
    const float stored = Store().GetFloat(key, defaultValue);
    // NaN has to be caught before the clamp, because its comparisons are all false and std::clamp
    // would let it through. With the stiffness range 1 to 3, a stored 5 reads as 3 and a stored
    // NaN as the default 2.
    const float value = std::isnan(stored) ? defaultValue : std::clamp(stored, range.min, range.max);
    // A NaN never equals anything, so it cannot leave here and goes on to the warning.
    if (value == stored) return value;
    // Settings are read on every grab and hit: one warning per stored value, not per read.
    static std::map<std::string, uint32_t, std::less<>> reported;
    // Bit patterns are compared instead of floats: a stored NaN differs from itself as a float and
    // would be reported on every read.
    const uint32_t bits = std::bit_cast<uint32_t>(stored);
    // try_emplace leaves an existing entry untouched, so it->second is still the value last
    // reported for this key. A different bad value replaces it and is logged once in turn.
    auto [it, added] = reported.try_emplace(std::string(key), bits);
    if (added || it->second != bits) {
        it->second = bits;
        Log::Warning(std::string(key) + " holds " + ShortText(stored) + ", outside the slider's " +
                     ShortText(range.min) + " to " + ShortText(range.max) + "; reading it as " +
                     ShortText(value));
    }
    return value;
}

// The default of an item setting is the member with value 0.
template <engine::NamedEnum E>
E GetEnum(std::string_view key, const char* typeName) {
    // The enum needs a named member with value 0, since that name serves both as the store's
    // default and in the error text. An absent key therefore yields a name that converts straight
    // back, without an error.
    const E fallback = static_cast<E>(0);
    std::string name = Store().GetString(key, engine::EnumToName(fallback));
    if (std::optional<E> value = engine::EnumFromName<E>(name)) return *value;
    Log::Error(std::string(key) + " holds " + engine::PreferenceConversion::Quoted(name) + ", expected a " +
               typeName + " member name; reading it as " + engine::EnumToName(fallback));
    return fallback;
}

// Saves the member's name, not its number: members may be reordered without touching saves, but
// renaming one orphans the entries that hold it. The value must be a declared member, as others
// have no name to store.
template <engine::NamedEnum E>
void SetEnum(std::string_view key, E value) {
    const char* name = engine::EnumToName(value);
    assert(name != nullptr);
    Store().SetString(key, name);
}

// Keeps the stored order and any duplicates. Skipped names remain in the store until the list is
// next written; a caller that reads, appends and saves drops them for good.
template <engine::NamedEnum E>
std::vector<E> GetEnumList(std::string_view key, const char* typeName) {
    std::vector<E> out;
    for (const std::string& name : PlayerPrefsX::GetStringArray(key)) {
        if (std::optional<E> value = engine::EnumFromName<E>(name))
            out.push_back(*value);
        else
            Log::Warning(std::string(key) + ": skipped " + engine::PreferenceConversion::Quoted(name) +
                         ", which names no " + typeName);
    }
    return out;
}

template <engine::NamedEnum E>
void SetEnumList(std::string_view key, const std::vector<E>& list) {
    std::vector<std::string> names;
    names.reserve(list.size());
    for (E value : list) {
        const char* name = engine::EnumToName(value);
        assert(name != nullptr);
        names.emplace_back(name);
    }
    PlayerPrefsX::SetStringArray(key, names);
}

}  // namespace

// The default of true applies only while the key is absent. Once an entry exists, a value other
// than 1 reads as false.
bool SectionSettings::MusicEnable() {
    return PlayerPrefsX::GetBool(kMusicKey, true);
}
void SectionSettings::SetMusicEnable(bool value) {
    PlayerPrefsX::SetBool(kMusicKey, value);
}
bool SectionSettings::SoundEnable() {
    return PlayerPrefsX::GetBool(kSoundKey, true);
}
void SectionSettings::SetSoundEnable(bool value) {
    PlayerPrefsX::SetBool(kSoundKey, value);
}

int SectionSettings::LastLevel() {
    return Store().GetInt(kLastLevelKey, 1);
}
void SectionSettings::SetLastLevel(int value) {
    Store().SetInt(kLastLevelKey, value);
}
int SectionSettings::CurrentLevel() {
    // LastLevel() is an argument, so it is read on every call, even when the current level is
    // stored. With neither key present the result is 1.
    return Store().GetInt(kCurrentLevelKey, LastLevel());
}
void SectionSettings::SetCurrentLevel(int value) {
    Store().SetInt(kCurrentLevelKey, value);
}
bool SectionSettings::IsReplyLevel() {
    return PlayerPrefsX::GetBool(kIsReplyLevelKey, false);
}
void SectionSettings::SetIsReplyLevel(bool value) {
    PlayerPrefsX::SetBool(kIsReplyLevelKey, value);
}
bool SectionSettings::PassTotalLevel() {
    // The flag counts only once level 170 is reached: at 169 the comparison fails and the flag is
    // not read at all.
    return LastLevel() >= TotalLevel() && PlayerPrefsX::GetBool(kPassTotalLevelKey, false);
}
int SectionSettings::CurrentLevelBonusID() {
    const int stored = Store().GetInt(kCurrentLevelBonusKey, 1);
    // A stored 0 reads as 1 and a stored 25 as 20. The store keeps the odd value; only the result
    // is corrected.
    const int value = std::clamp(stored, 1, TotalLevelBonus());
    if (value == stored) return value;
    // Read by every list cell and result screen: one warning per stored value, not per read.
    static std::optional<int> reported;
    // An empty optional differs from every int, so the first bad value is always logged. Good
    // values return earlier and do not reset this, so 25, then 5, then 25 again gives one warning.
    if (reported != stored) {
        reported = stored;
        Log::Warning("Stored bonus level " + std::to_string(stored) + " is outside 1.." +
                     std::to_string(TotalLevelBonus()) + "; reading it as " + std::to_string(value));
    }
    return value;
}
void SectionSettings::SetCurrentLevelBonusID(int value) {
    Store().SetInt(kCurrentLevelBonusKey, value);
}
bool SectionSettings::PassTotalLevelBonus() {
    return PlayerPrefsX::GetBool(kPassTotalLevelBonusKey, false);
}
void SectionSettings::SetPassTotalLevelBonus(bool value) {
    PlayerPrefsX::SetBool(kPassTotalLevelBonusKey, value);
}
int SectionSettings::BestKills() {
    return Store().GetInt(kBestKillsKey, 0);
}
void SectionSettings::SetBestKills(int value) {
    Store().SetInt(kBestKillsKey, value);
}
// A fresh save reads true until SetFirstOpen(false) is called. FirstOpenRoom has the opposite
// default and reads false when absent.
bool SectionSettings::FirstOpen() {
    return PlayerPrefsX::GetBool(kFirstOpenKey, true);
}
void SectionSettings::SetFirstOpen(bool value) {
    PlayerPrefsX::SetBool(kFirstOpenKey, value);
}

float SectionSettings::StiffnessSlider() {
    return ReadSlider(kStiffnessSliderKey, 2.f, kStiffnessRange);
}
namespace {
// Lives in memory only and starts at 1, so a cached copy that begins with revision 0 counts as
// stale at its first check.
unsigned gStiffnessRevision = 1;
}  // namespace
// Stiffness must be changed through this setter: a direct write to the store would leave the
// revision as it was, and cached copies would keep the old value. The number is stored as given,
// and the range is applied on reading.
void SectionSettings::SetStiffnessSlider(float value) {
    Store().SetFloat(kStiffnessSliderKey, value);
    ++gStiffnessRevision;
}
unsigned SectionSettings::StiffnessRevision() {
    return gStiffnessRevision;
}
float SectionSettings::ElasticitySlider() {
    return ReadSlider(kElasticitySliderKey, 1.f, kElasticityRange);
}
void SectionSettings::SetElasticitySlider(float value) {
    Store().SetFloat(kElasticitySliderKey, value);
}
float SectionSettings::VibrateSlider() {
    return ReadSlider(kVibrateSliderKey, 1.f, kVibrateRange);
}
void SectionSettings::SetVibrateSlider(float value) {
    Store().SetFloat(kVibrateSliderKey, value);
}

int SectionSettings::NumberOfCoin() {
    return Store().GetInt(kNumberOfCoinKey, 0);
}
void SectionSettings::SetNumberOfCoin(int value) {
    Store().SetInt(kNumberOfCoinKey, value);
}

LineType SectionSettings::CurrentLineActive() {
    return GetEnum<LineType>(kCurrentLineDataKey, "LineType");
}
void SectionSettings::SetCurrentLineActive(LineType value) {
    SetEnum(kCurrentLineDataKey, value);
}
SkinType SectionSettings::CurrentSkinActive() {
    return GetEnum<SkinType>(kCurrentSkinDataKey, "SkinType");
}
void SectionSettings::SetCurrentSkinActive(SkinType value) {
    SetEnum(kCurrentSkinDataKey, value);
}
HatType SectionSettings::CurrentHatActive() {
    return GetEnum<HatType>(kCurrentHatDataKey, "HatType");
}
void SectionSettings::SetCurrentHatActive(HatType value) {
    SetEnum(kCurrentHatDataKey, value);
}
WeaponType SectionSettings::CurrentWeaponActive() {
    return GetEnum<WeaponType>(kCurrentWeaponDataKey, "WeaponType");
}
void SectionSettings::SetCurrentWeaponActive(WeaponType value) {
    SetEnum(kCurrentWeaponDataKey, value);
}

std::vector<LineType> SectionSettings::GetListLineActives() {
    return GetEnumList<LineType>(kListLineActivesKey, "LineType");
}
void SectionSettings::SetListLineActives(const std::vector<LineType>& list) {
    SetEnumList(kListLineActivesKey, list);
}
std::vector<SkinType> SectionSettings::GetListSkinActives() {
    return GetEnumList<SkinType>(kListSkinActivesKey, "SkinType");
}
void SectionSettings::SetListSkinActives(const std::vector<SkinType>& list) {
    SetEnumList(kListSkinActivesKey, list);
}
std::vector<HatType> SectionSettings::GetListHatActives() {
    return GetEnumList<HatType>(kListHatActivesKey, "HatType");
}
void SectionSettings::SetListHatActives(const std::vector<HatType>& list) {
    SetEnumList(kListHatActivesKey, list);
}
std::vector<WeaponType> SectionSettings::GetListWeaponActives() {
    return GetEnumList<WeaponType>(kListWeaponActivesKey, "WeaponType");
}
void SectionSettings::SetListWeaponActives(const std::vector<WeaponType>& list) {
    SetEnumList(kListWeaponActivesKey, list);
}

std::vector<int> SectionSettings::GetListLevelUnlockByAds() {
    return PlayerPrefsX::GetIntArray(kListLevelUnlockByAdsKey);
}
void SectionSettings::SetListLevelUnlockByAds(const std::vector<int>& list) {
    PlayerPrefsX::SetIntArray(kListLevelUnlockByAdsKey, list);
}

bool SectionSettings::FirstOpenRoom() {
    return PlayerPrefsX::GetBool(kFirstOpenRoomKey, false);
}
void SectionSettings::SetFirstOpenRoom(bool value) {
    PlayerPrefsX::SetBool(kFirstOpenRoomKey, value);
}
bool SectionSettings::OpenRoomAtLV30() {
    return PlayerPrefsX::GetBool(kOpenRoomAtLevel30Key, false);
}
void SectionSettings::SetOpenRoomAtLV30(bool value) {
    PlayerPrefsX::SetBool(kOpenRoomAtLevel30Key, value);
}
// Reads the same entry that SetListRoomActives writes, although the two names do not match.
std::vector<int> SectionSettings::GetCurrentRoomActives() {
    return PlayerPrefsX::GetIntArray(kCurrentRoomDataKey);
}
void SectionSettings::SetListRoomActives(const std::vector<int>& list) {
    PlayerPrefsX::SetIntArray(kCurrentRoomDataKey, list);
}
// Tests whether the keys exist, not what they hold. Saving either list, even an empty one, ends
// the first setup.
bool SectionSettings::FirstSetupRoom() {
    // Decided by what is owned, too: a lost placement alone must not reset every purchase to the defaults.
    return !Store().HasKey(kCurrentRoomDataKey) && !Store().HasKey(kListRoomUnlockKey);
}
std::vector<int> SectionSettings::GetListRoomUnlocks() {
    return PlayerPrefsX::GetIntArray(kListRoomUnlockKey);
}
void SectionSettings::SetListRoomUnlocks(const std::vector<int>& list) {
    PlayerPrefsX::SetIntArray(kListRoomUnlockKey, list);
}

DateTime SectionSettings::RoomCoinLastClaimed() {
    // The clock is read once, so the time stored, compared and returned is the same instant.
    DateTime now = DateTime::Now();
    if (!Store().HasKey(kRoomClaimCoinLastTimeKey)) SetRoomCoinLastClaimed(now);
    std::string text = Store().GetString(kRoomClaimCoinLastTimeKey, now.ToRoundTripString());
    std::optional<DateTime> claimed = DateTime::ParseRoundTrip(text);
    const char* why = "expected a date-time like 2024-03-05T14:07:09.1234567+07:00";
    if (claimed) {
        // Only the future is limited: a past time gives a negative difference and is accepted
        // however old. On 5 March 2024 a stored 6 March 2025 at the same hour is exactly 366 days
        // ahead and passes, while a day later is rejected.
        if (*claimed - now <= std::chrono::days(kFarAheadDays)) return *claimed;
        why = "which lies more than a year ahead of the clock";
    }
    // Counting from now pays no coins for time that cannot be known, and storing now lets the coins come
    // again five minutes on (a time far ahead would stop them until the clock gets there).
    Log::Error(std::string(kRoomClaimCoinLastTimeKey) + " holds " +
               engine::PreferenceConversion::Quoted(text) + ", " + why +
               "; reading it as now and storing that");
    // Replacing the entry also means the next read parses normally and does not log the error
    // again.
    SetRoomCoinLastClaimed(now);
    return now;
}
void SectionSettings::SetRoomCoinLastClaimed(const DateTime& value) {
    Store().SetString(kRoomClaimCoinLastTimeKey, value.ToRoundTripString());
}
int SectionSettings::RoomCoinsOnFloor() {
    // Clamped here as well as in the setter, so a negative count already in the store, say -3,
    // still reads as 0.
    return std::max(0, Store().GetInt(kRoomCoinsOnFloorKey, 0));
}
void SectionSettings::SetRoomCoinsOnFloor(int value) {
    Store().SetInt(kRoomCoinsOnFloorKey, std::max(0, value));
}

}  // namespace game
