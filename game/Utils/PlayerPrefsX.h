#pragma once
// Encodings the preference store lacks, kept byte for byte because saves must stay readable:
// - bool: an int entry, 1 or 0; only a stored 1 reads as true.
// - int array: Base64 of the block {1, then each int as 4 little-endian bytes}; empty is "AQ==".
// - string array: Base64 of the header {3, then each element's length in UTF-16 code units (at most
//   255)}, then "|", then the elements back to back; empty is "Aw==|". Base64 has no "|", so the first
//   one always ends the header and elements may contain it.
// Unreadable arrays are logged and read as empty; the stored text stays until the next write.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PlayerPrefsX {
  public:
    // Byte 0 of every array block. Only Int32 and String are written by the game.
    enum class ArrayType : uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7
    };

    static bool SetBool(std::string_view name, bool value);
    static bool GetBool(std::string_view name, bool defaultValue = false);

    static bool SetIntArray(std::string_view key, const std::vector<int>& array);
    static std::vector<int> GetIntArray(std::string_view key);

    // False, with nothing written, when an element is longer than 255 UTF-16 code units or is not UTF-8.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& array);
    static std::vector<std::string> GetStringArray(std::string_view key);
};

}  // namespace game
