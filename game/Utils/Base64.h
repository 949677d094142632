#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), the text form of the stored arrays.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Null for anything that is not Base64. Spaces, tabs and line breaks are skipped, as older saves may
    // have been written by tools that wrap lines.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace game
