#pragma once
// Every persisted setting of the game, each with its fixed key and default. Nothing is cached: each getter
// reads the preference store and each setter writes it at once. Keys and encodings are the save format
// (see PlayerPrefsX), so they never change, misspellings included.
#include <vector>

#include "game/Shop/HatType.h"
#include "game/Shop/LineType.h"
#include "game/Shop/SkinType.h"
#include "game/Shop/WeaponType.h"
#include "game/Utils/DateTime.h"

namespace game {

class SectionSettings {
  public:
    static int TotalLevel() { return 170; }
    static int TotalLevelBonus() { return 20; }

    static bool MusicEnable();
    static void SetMusicEnable(bool value);
    static bool SoundEnable();
    static void SetSoundEnable(bool value);

    // Furthest puzzle level reached, 1-based.
    static int LastLevel();
    static void SetLastLevel(int value);
    // Puzzle level to load next; LastLevel until first written.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    // The level being played was already passed: its win pays nothing.
    static bool IsReplyLevel();
    static void SetIsReplyLevel(bool value);
    // True only once every puzzle level is reached and the flag is stored; nothing writes the flag.
    static bool PassTotalLevel();
    // The furthest bonus level reached, 1..TotalLevelBonus (a stored value outside reads clamped).
    static int CurrentLevelBonusID();
    static void SetCurrentLevelBonusID(int value);
    // Every bonus level and boss is won: the last fight leads nowhere further.
    static bool PassTotalLevelBonus();
    static void SetPassTotalLevelBonus(bool value);
    static int BestKills();
    static void SetBestKills(int value);
    static bool FirstOpen();
    static void SetFirstOpen(bool value);

    // What each feel slider offers. A stored value outside its range (edited or damaged) reads clamped into
    // it, and one that is not a number reads as the default, with one warning: the physics only ever sees
    // values a player could have chosen.
    struct SliderRange {
        float min, max;
    };
    static constexpr SliderRange kStiffnessRange{1.f, 3.f};
    static constexpr SliderRange kElasticityRange{0.f, 2.f};
    static constexpr SliderRange kVibrateRange{0.f, 2.f};

    static float StiffnessSlider();
    static void SetStiffnessSlider(float value);
    // Changes with every SetStiffnessSlider, so a copy read on every contact knows when it is stale.
    static unsigned StiffnessRevision();
    static float ElasticitySlider();
    static void SetElasticitySlider(float value);
    static float VibrateSlider();
    static void SetVibrateSlider(float value);

    static int NumberOfCoin();
    static void SetNumberOfCoin(int value);

    // Equipped items; a stored name that is no member reads as the member with value 0.
    static LineType CurrentLineActive();
    static void SetCurrentLineActive(LineType value);
    static SkinType CurrentSkinActive();
    static void SetCurrentSkinActive(SkinType value);
    static HatType CurrentHatActive();
    static void SetCurrentHatActive(HatType value);
    static WeaponType CurrentWeaponActive();
    static void SetCurrentWeaponActive(WeaponType value);

    // Unlocked items in unlocking order; stored names that are no member are skipped.
    static std::vector<LineType> GetListLineActives();
    static void SetListLineActives(const std::vector<LineType>& list);
    static std::vector<SkinType> GetListSkinActives();
    static void SetListSkinActives(const std::vector<SkinType>& list);
    static std::vector<HatType> GetListHatActives();
    static void SetListHatActives(const std::vector<HatType>& list);
    static std::vector<WeaponType> GetListWeaponActives();
    static void SetListWeaponActives(const std::vector<WeaponType>& list);

    // Level numbers unlocked by watching an advertisement.
    static std::vector<int> GetListLevelUnlockByAds();
    static void SetListLevelUnlockByAds(const std::vector<int>& list);

    static bool FirstOpenRoom();
    static void SetFirstOpenRoom(bool value);
    static bool OpenRoomAtLV30();
    static void SetOpenRoomAtLV30(bool value);
    // Room item IDs placed in the rooms; FirstSetupRoom while neither this list nor the owned one is stored.
    static std::vector<int> GetCurrentRoomActives();
    static void SetListRoomActives(const std::vector<int>& list);
    static bool FirstSetupRoom();
    // Room item IDs the player owns, default items included.
    static std::vector<int> GetListRoomUnlocks();
    static void SetListRoomUnlocks(const std::vector<int>& list);
    // When the room's coins were last collected; the first read stores the current local time, and so does
    // a read of a stored time that does not parse or lies more than kFarAheadDays ahead (with one line).
    static constexpr int kFarAheadDays = 366;
    static DateTime RoomCoinLastClaimed();
    static void SetRoomCoinLastClaimed(const DateTime& value);
    // Coin icons lying in the rooms, not yet collected: they are laid out again when a room is shown.
    static int RoomCoinsOnFloor();
    static void SetRoomCoinsOnFloor(int value);
};

}  // namespace game
