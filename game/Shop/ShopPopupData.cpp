// The shop's catalogue: unlocked lists, equipped items and the look-ups the offers and wearers use.
#include "engine/core/Log.h"
#include "game/Event/EventDispacher.h"
#include "game/Event/EventName.h"
#include "game/Shop/ShopCatalogue.h"
#include "game/Shop/ShopPopup.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

// Entry 0 of a family is owned by everybody: it goes first into a list that lacks it.
template <class Entry, class Type>
bool OwnFirst(const std::vector<engine::Ref<Entry>>& entries, std::vector<Type>& unlocked) {
    // Null when the family has no entry to give; the list then stays as it was and nothing is
    // saved.
    Entry* first = catalogue::First(entries);
    if (!first || catalogue::Contains(unlocked, first->Data.Type)) return false;
    // With Normal as entry 0, a stored list of {Skin2} becomes {Normal, Skin2} and the result is
    // true, which tells InitData to save it. On the next start Normal is found and nothing is
    // written.
    unlocked.insert(unlocked.begin(), first->Data.Type);
    return true;
}

// Appends the type once; true when the list changed.
template <class Type>
bool Unlock(std::vector<Type>& unlocked, Type type) {
    if (catalogue::Contains(unlocked, type)) return false;
    unlocked.push_back(type);
    return true;
}

}  // namespace

// Loads the saved state, repairs it, then draws it. The frames come last because they read both
// the unlocked lists and the equipped entries.
void ShopPopup::InitData() {
    ListLineActives = SectionSettings::GetListLineActives();
    ListSkinActives = SectionSettings::GetListSkinActives();
    ListHatActives = SectionSettings::GetListHatActives();
    // FindLine falls back to entry 0 for a stored type that has no entry, so the equipped item is
    // then entry 0. The stored type itself is not rewritten here, only by a later ChangeLine.
    CurrentLine = FindLine(SectionSettings::CurrentLineActive());
    CurrentSkin = FindSkin(SectionSettings::CurrentSkinActive());
    CurrentHat = FindHat(SectionSettings::CurrentHatActive());
    if (OwnFirst(shopLineItem, ListLineActives)) SectionSettings::SetListLineActives(ListLineActives);
    if (OwnFirst(shopSkinItem, ListSkinActives)) SectionSettings::SetListSkinActives(ListSkinActives);
    if (OwnFirst(shopHatItems, ListHatActives)) SectionSettings::SetListHatActives(ListHatActives);
    UpdateLines();
    UpdateSkins();
    UpdateHats();
}

// Equips a line, unlocking it first if needed. From here on it uses the type of the entry found,
// not the argument: for a type without an entry FindLine gives entry 0, and that is the item
// unlocked, equipped and saved.
void ShopPopup::ChangeLine(LineType type) {
    ShopLineItem* entry = FindLine(type);
    if (!entry) return;
    // The list is saved only when it grew, so equipping a line already owned writes just the
    // current type.
    if (Unlock(ListLineActives, entry->Data.Type)) SectionSettings::SetListLineActives(ListLineActives);
    CurrentLine = entry;
    SectionSettings::SetCurrentLineActive(entry->Data.Type);
    UpdateLines();
    // Sent last, so a listener that asks for the equipped line gets the new one.
    EventDispacher<>::Dispatch(EventName::On_Line_Changed);
    engine::Log::Info("Change Line");
}

// The same steps as ChangeLine, for skins. It does not check how the skin is unlocked: callers
// must have settled the price before, as the skin item does by going through ShopItemUnlock first.
void ShopPopup::ChangeSkin(SkinType type) {
    ShopSkinItem* entry = FindSkin(type);
    if (!entry) return;
    if (Unlock(ListSkinActives, entry->Data.Type)) SectionSettings::SetListSkinActives(ListSkinActives);
    CurrentSkin = entry;
    SectionSettings::SetCurrentSkinActive(entry->Data.Type);
    // Must follow the changes to ListSkinActives and CurrentSkin, since each skin's UpdateUI reads
    // both to choose its frame.
    UpdateSkins();
    EventDispacher<>::Dispatch(EventName::On_Skin_Changed);
    engine::Log::Info("Change Skin");
}

// The same steps as ChangeLine, for hats, with the hat event at the end.
void ShopPopup::ChangeHat(HatType type) {
    ShopHatItem* entry = FindHat(type);
    if (!entry) return;
    if (Unlock(ListHatActives, entry->Data.Type)) SectionSettings::SetListHatActives(ListHatActives);
    CurrentHat = entry;
    SectionSettings::SetCurrentHatActive(entry->Data.Type);
    UpdateHats();
    EventDispacher<>::Dispatch(EventName::On_Hat_Changed);
    engine::Log::Info("Change Hat");
}

// Takes the first hat and the first skin marked SpecialBonus. The two searches are independent: if
// one family has no such entry, the other is still granted. Each grant saves and sends its own
// event.
void ShopPopup::UnlockSpecialItem() {
    for (const auto& hat : shopHatItems)
        if (hat && hat->Data.UnlockType == ShopItemUnlockType::SpecialBonus) {
            ChangeHat(hat->Data.Type);
            break;
        }
    for (const auto& skin : shopSkinItem)
        if (skin && skin->Data.UnlockType == ShopItemUnlockType::SpecialBonus) {
            ChangeSkin(skin->Data.Type);
            break;
        }
}

// Everything but Video counts, so a further unlock way would give true as well. An unknown type is
// judged by entry 0, which FindLine returns in its place; without any entry the answer is false.
bool ShopPopup::IsLineTypeBonusAndCoin(LineType type) {
    ShopLineItem* entry = FindLine(type);
    return entry && entry->Data.UnlockType != ShopItemUnlockType::Video;
}

bool ShopPopup::IsSkinTypeBonusAndCoin(SkinType type) {
    ShopSkinItem* entry = FindSkin(type);
    return entry && entry->Data.UnlockType != ShopItemUnlockType::Video;
}

bool ShopPopup::IsHatTypeBonusAndCoin(HatType type) {
    ShopHatItem* entry = FindHat(type);
    return entry && entry->Data.UnlockType != ShopItemUnlockType::Video;
}

// The set reported_ is a member shared by the look-ups of all families, so what has been logged is
// remembered from one call to the next.
ShopLineItem* ShopPopup::FindLine(LineType type) {
    return catalogue::Find(shopLineItem, type, reported_, "line");
}

ShopSkinItem* ShopPopup::FindSkin(SkinType type) {
    return catalogue::Find(shopSkinItem, type, reported_, "skin");
}

ShopHatItem* ShopPopup::FindHat(HatType type) {
    return catalogue::Find(shopHatItems, type, reported_, "hat");
}

ShopWeaponItem* ShopPopup::FindWeapon(WeaponType type) {
    return catalogue::Find(shopWeaponItems, type, reported_, "weapon");
}

// Falls back to the saved type while CurrentLine is empty, without storing the result. Callers
// still test for null.
ShopLineItem* ShopPopup::EquippedLine() {
    return CurrentLine ? CurrentLine.get() : FindLine(SectionSettings::CurrentLineActive());
}

ShopSkinItem* ShopPopup::EquippedSkin() {
    return CurrentSkin ? CurrentSkin.get() : FindSkin(SectionSettings::CurrentSkinActive());
}

ShopHatItem* ShopPopup::EquippedHat() {
    return CurrentHat ? CurrentHat.get() : FindHat(SectionSettings::CurrentHatActive());
}

// Works from the unlocked list in memory, so it needs InitData to have run; a line granted by
// ChangeLine is left out from the next call on.
std::vector<LineType> ShopPopup::LockedLines(ShopItemUnlockType way) {
    return catalogue::Locked(shopLineItem, ListLineActives, way, reported_, "line");
}

std::vector<SkinType> ShopPopup::LockedSkins(ShopItemUnlockType way) {
    return catalogue::Locked(shopSkinItem, ListSkinActives, way, reported_, "skin");
}

std::vector<HatType> ShopPopup::LockedHats(ShopItemUnlockType way) {
    return catalogue::Locked(shopHatItems, ListHatActives, way, reported_, "hat");
}

// Refreshes the whole family, not just one entry, because equipping changes two frames: that of
// the new item and that of the one it replaces. Empty references are skipped.
void ShopPopup::UpdateLines() {
    for (const auto& entry : shopLineItem)
        if (entry) entry->UpdateUI();
}

void ShopPopup::UpdateSkins() {
    for (const auto& entry : shopSkinItem)
        if (entry) entry->UpdateUI();
}

void ShopPopup::UpdateHats() {
    for (const auto& entry : shopHatItems)
        if (entry) entry->UpdateUI();
}

}  // namespace game
