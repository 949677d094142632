/*
 * Encode packs three bytes into a 24-bit number and cuts it into four 6-bit alphabet indexes;
 * Decode drops white space, then rebuilds the bytes group by group and gives up at the first
 * misplaced character. Both are stateless, and empty input gives an empty result, not null.
 */
#include "game/Utils/Base64.h"

namespace game {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSkippedSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Leftover bytes sit at the top of the 24 bits with zeros below. The single byte 77 gives
        // indexes 19 and 16, so "TQ==".
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsSkippedSpace(c)) compact += c;
    // Checked after the white space is gone, since wrapped lines would upset the count.
    if (compact.size() % 4 != 0) return std::nullopt;

    std::vector<uint8_t> out;
    out.reserve(compact.size() / 4 * 3);
    for (size_t i = 0; i < compact.size(); i += 4) {
        bool last = i + 4 == compact.size();
        int padding = 0;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = compact[i + k];
            if (c == '=') {
                // Padding only closes the text, in its last one or two places.
                if (!last || k < 2) return std::nullopt;
                ++padding;
                // The shift keeps earlier sextets in the places they have in a full group, so the
                // byte extraction below is the same for both.
                n <<= 6;
                continue;
            }
            int sextet = SextetOf(c);
            // Also refuses a data character after padding, as in "TQ=A".
            if (sextet < 0 || padding > 0) return std::nullopt;
            n = (n << 6) | static_cast<uint32_t>(sextet);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}

}  // namespace game
