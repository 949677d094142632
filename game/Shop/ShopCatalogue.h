#pragma once
// Look-ups in one family of the catalogue (its entries in display order, entry 0 owned by everybody).
// Every member of the family's enumeration should have an entry; where a hand-edited template lacks one,
// the look-up says so once, naming the type, and answers with entry 0 so the game goes on.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Ref.h"
#include "game/Shop/ShopItemUnlockType.h"

namespace game::catalogue {

template <class Type>
std::string TypeName(Type type) {
    const char* name = engine::EnumToName(type);
    return name ? name : std::to_string(static_cast<int>(type));
}

template <class Entry, class Type>
Entry* FirstOfType(const std::vector<engine::Ref<Entry>>& entries, Type type) {
    for (const auto& entry : entries)
        if (entry && entry->Data.Type == type) return entry.get();
    return nullptr;
}

template <class Entry>
Entry* First(const std::vector<engine::Ref<Entry>>& entries) {
    for (const auto& entry : entries)
        if (entry) return entry.get();
    return nullptr;
}

// The first entry of the type, else (after one error line per type) entry 0; null for an empty family.
template <class Entry, class Type>
Entry* Find(const std::vector<engine::Ref<Entry>>& entries, Type type, std::set<std::string>& reported,
            const std::string& family) {
    if (Entry* entry = FirstOfType(entries, type)) return entry;
    const std::string name = TypeName(type);
    if (reported.insert(family + "/" + name).second)
        engine::Log::Error("Shop: the " + family + " catalogue has no entry for " + name + "; the first " +
                           family + " stands in for it");
    return First(entries);
}

template <class Type>
bool Contains(const std::vector<Type>& list, Type type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Members of the enumeration, in declaration order, still locked and unlocked by `way`.
template <class Entry, class Type>
std::vector<Type> Locked(const std::vector<engine::Ref<Entry>>& entries, const std::vector<Type>& unlocked,
                         ShopItemUnlockType way, std::set<std::string>& reported, const std::string& family) {
    std::vector<Type> out;
    for (const auto& [type, name] : engine::EnumNames<Type>::values) {
        if (Contains(unlocked, type)) continue;
        Entry* entry = Find(entries, type, reported, family);
        if (entry && entry->Data.Type == type && entry->Data.UnlockType == way) out.push_back(type);
    }
    return out;
}

}  // namespace game::catalogue
