// The settings file: whatever it holds, reading it never crashes, what was read saves and reads back the
// same, and every reader of stored values in the game copes with what it finds.
#include <bit>
#include <cstdlib>

#include "engine/prefs/PreferenceFormat.h"
#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzTarget.h"
#include "game/Utils/PlayerPrefsX.h"
#include "game/Utils/SectionSettings.h"

namespace {

using engine::PreferenceFormat;
using engine::PreferenceStore;

// The index check comes first so that std::get<float>(b) cannot throw. Floats are compared by
// their bits: a NaN never equals itself under ==, and 0.0 equals -0.0, so == would reject a
// faithful copy and accept a lost sign.
bool Same(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// Results are thrown away: what counts is that each getter returns on whatever the settings hold.
// The caller installs the filled store as current before this runs.
void ReadEverySetting() {
    using game::SectionSettings;
    (void)SectionSettings::MusicEnable();
    (void)SectionSettings::SoundEnable();
    (void)SectionSettings::LastLevel();
    (void)SectionSettings::CurrentLevel();
    (void)SectionSettings::IsReplyLevel();
    (void)SectionSettings::PassTotalLevel();
    (void)SectionSettings::CurrentLevelBonusID();
    (void)SectionSettings::BestKills();
    (void)SectionSettings::FirstOpen();
    (void)SectionSettings::StiffnessSlider();
    (void)SectionSettings::ElasticitySlider();
    (void)SectionSettings::VibrateSlider();
    (void)SectionSettings::NumberOfCoin();
    (void)SectionSettings::CurrentLineActive();
    (void)SectionSettings::CurrentSkinActive();
    (void)SectionSettings::CurrentHatActive();
    (void)SectionSettings::CurrentWeaponActive();
    (void)SectionSettings::GetListLineActives();
    (void)SectionSettings::GetListSkinActives();
    (void)SectionSettings::GetListHatActives();
    (void)SectionSettings::GetListWeaponActives();
    (void)SectionSettings::GetListLevelUnlockByAds();
    (void)SectionSettings::FirstOpenRoom();
    (void)SectionSettings::OpenRoomAtLV30();
    (void)SectionSettings::GetCurrentRoomActives();
    (void)SectionSettings::FirstSetupRoom();
    (void)SectionSettings::GetListRoomUnlocks();
    (void)SectionSettings::RoomCoinLastClaimed();
    (void)SectionSettings::RoomCoinsOnFloor();
}

}  // namespace

RAGFLING_FUZZ_TARGET(prefs) {
    PreferenceStore::Values values;
    std::string problem;
    bool dropped = false;
    // Refused input ends the run early; only input that decodes is held to the round trip below.
    if (!PreferenceFormat::Decode(fuzz::Text(data, size), "fuzz input", values, problem, dropped)) return 0;

    PreferenceStore::Values again;
    if (!PreferenceFormat::Decode(PreferenceFormat::Encode(values), "its encoding", again, problem,
                                  dropped) ||
        dropped || again.size() != values.size())
        std::abort();
    // The sizes already match, so finding each key of values in again also proves that again holds
    // no extra key.
    for (const auto& [key, value] : values) {
        auto it = again.find(key);
        if (it == again.end() || !Same(it->second, value)) std::abort();
    }

    PreferenceStore store;
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            store.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    PreferenceStore::SetCurrent(&store);
    // Each key goes through all five readers whatever type it was stored as, so a string is also
    // read by GetInt and GetIntArray, and a number by GetString.
    for (const auto& [key, value] : values) {
        (void)store.GetInt(key);
        (void)store.GetFloat(key);
        (void)store.GetString(key);
        (void)game::PlayerPrefsX::GetIntArray(key);
        (void)game::PlayerPrefsX::GetStringArray(key);
    }
    ReadEverySetting();
    // The store is a local: the current pointer is cleared before it goes out of scope, or it
    // would dangle into the next run.
    PreferenceStore::SetCurrent(nullptr);
    return 0;
}
