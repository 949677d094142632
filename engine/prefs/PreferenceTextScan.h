#pragma once
// Byte-level help for reading a damaged settings file entry by entry: text that is not UTF-8 (raw bytes,
// or a lone surrogate escape) would make the JSON parser reject the whole file, so it is replaced first and
// the entries it stood in are then found and skipped on their own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PreferenceTextScan {
  public:
    struct Repaired {
        std::string text;
        std::vector<size_t> damage;  // ascending offsets in `text` of each replacement
    };
    // Every byte that does not begin valid UTF-8 becomes U+FFFD, every lone surrogate escape "\uFFFD".
    static Repaired RepairUtf8(std::string_view text);

    struct Member {
        size_t begin = 0, end = 0;  // the member's text: "key": value
        bool damaged = false;
    };
    // The members of the top-level object of `text` (which must parse as a JSON object), marking those
    // that hold one of the `damage` offsets.
    static std::vector<Member> TopLevelMembers(std::string_view text, const std::vector<size_t>& damage);
};

}  // namespace engine
