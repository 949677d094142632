#pragma once
// Stored string arrays measure their elements in UTF-16 code units (a letter outside the basic plane, such
// as most emoji, counts two), while our strings are UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Utf16 {
  public:
    // Null when the text is not valid UTF-8.
    static std::optional<size_t> Length(std::string_view utf8);
    static std::optional<std::u16string> FromUtf8(std::string_view utf8);
    // Null when the units hold half of a surrogate pair.
    static std::optional<std::string> ToUtf8(std::u16string_view units);
};

}  // namespace game
