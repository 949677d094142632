/*
 * Packs booleans, int lists and string lists into int and string entries of the preference store,
 * and unpacks them again. Every array begins with a type byte that its reader checks before
 * touching the payload, so a key written as one kind is refused as the other. The array readers
 * give an empty list for a missing key as well as a damaged one, but log only the damage. The
 * writers build the whole text before their single store call, so a refused string array leaves
 * the previous entry in place.
 */
#include "game/Utils/PlayerPrefsX.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Utils/Base64.h"
#include "game/Utils/Utf16.h"

namespace game {
namespace {

using engine::Log;

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

void LogCorrupt(std::string_view key) {
    Log::Error("Corrupt preference file for " + std::string(key));
}

// Each length is kept in one header byte, so 255 is the largest that fits.
constexpr size_t kMaxElementUnits = 255;

}  // namespace

bool PlayerPrefsX::SetBool(std::string_view name, bool value) {
    Store().SetInt(name, value ? 1 : 0);
    return true;
}

bool PlayerPrefsX::GetBool(std::string_view name, bool defaultValue) {
    return Store().GetInt(name, defaultValue ? 1 : 0) == 1;
}

bool PlayerPrefsX::SetIntArray(std::string_view key, const std::vector<int>& array) {
    std::vector<uint8_t> block;
    block.reserve(1 + 4 * array.size());
    block.push_back(static_cast<uint8_t>(ArrayType::Int32));
    for (int value : array) {
        auto bits = static_cast<uint32_t>(value);
        // Writes the low byte first whatever the machine's byte order: 258 becomes 2, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<uint8_t>(bits >> shift));
    }
    Store().SetString(key, Base64::Encode(block));
    return true;
}

std::vector<int> PlayerPrefsX::GetIntArray(std::string_view key) {
    if (!Store().HasKey(key)) return {};
    auto block = Base64::Decode(Store().GetString(key));
    // A valid block is the type byte plus whole groups of four, so 1, 5 or 9 bytes pass and 7 do
    // not. This also keeps the i + k reads below inside the block.
    if (!block || block->empty() || (block->size() - 1) % 4 != 0) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != static_cast<uint8_t>(ArrayType::Int32)) {
        Log::Error(std::string(key) + " is not a " + "Int32" + " array");
        return {};
    }
    std::vector<int> out;
    out.reserve((block->size() - 1) / 4);
    for (size_t i = 1; i < block->size(); i += 4) {
        uint32_t bits = 0;
        for (size_t k = 0; k < 4; ++k) bits |= uint32_t{(*block)[i + k]} << (8 * k);
        out.push_back(static_cast<int>(bits));
    }
    return out;
}

bool PlayerPrefsX::SetStringArray(std::string_view key, const std::vector<std::string>& array) {
    std::vector<uint8_t> header;
    header.reserve(1 + array.size());
    header.push_back(static_cast<uint8_t>(ArrayType::String));
    std::string elements;
    for (const std::string& element : array) {
        std::optional<size_t> units = Utf16::Length(element);
        if (!units) {
            // Its length could not be counted, and the store would not keep it as it is.
            Log::Error("Strings must be valid UTF-8 when setting " + std::string(key));
            return false;
        }
        if (*units > kMaxElementUnits) {
            Log::Error("Strings cannot be longer than 255 characters when setting " + std::string(key));
            return false;
        }
        header.push_back(static_cast<uint8_t>(*units));
        elements += element;
    }
    Store().SetString(key, Base64::Encode(header) + "|" + elements);
    return true;
}

std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key) {
    if (!Store().HasKey(key)) return {};
    std::string text = Store().GetString(key);
    size_t separator = text.find('|');
    // Even a header holding just the type byte takes four Base64 characters, so a separator before
    // index 4 cannot follow a complete one.
    if (separator == std::string::npos || separator < 4) {
        LogCorrupt(key);
        return {};
    }
    auto header = Base64::Decode(std::string_view(text).substr(0, separator));
    if (!header || header->empty()) {
        LogCorrupt(key);
        return {};
    }
    if ((*header)[0] != static_cast<uint8_t>(ArrayType::String)) {
        Log::Error(std::string(key) + " is not a string array");
        return {};
    }
    std::optional<std::u16string> units = Utf16::FromUtf8(std::string_view(text).substr(separator + 1));
    if (!units) {
        LogCorrupt(key);
        return {};
    }
    std::vector<std::string> out;
    out.reserve(header->size() - 1);
    // Counts UTF-16 units, not bytes, which is why the body is converted first. Lengths 2, 0, 1
    // over "abc" give "ab", "" and "c".
    size_t cursor = 0;
    for (size_t i = 1; i < header->size(); ++i) {
        size_t length = (*header)[i];
        // A length that ends inside a surrogate pair cannot be what was written either.
        std::optional<std::string> element;
        if (cursor + length <= units->size())
            element = Utf16::ToUtf8(std::u16string_view(*units).substr(cursor, length));
        // One element that cannot be cut out discards the whole list, since every later start
        // depends on the lengths before it.
        if (!element) {
            LogCorrupt(key);
            return {};
        }
        out.push_back(std::move(*element));
        cursor += length;
    }
    return out;
}

}  // namespace game
