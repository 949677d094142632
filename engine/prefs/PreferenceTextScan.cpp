/*
 * Makes damaged JSON text parseable and finds which top-level entries the damage lies in.
 * RepairUtf8() copies the text, replaces what is not valid and records the offset of each
 * replacement in the copy. TopLevelMembers() then takes that copy and those offsets, splits the
 * outer object at its own commas and marks the members that contain an offset. Both follow string
 * boundaries and escapes themselves, since quotes, braces and commas mean something else inside a
 * string.
 */
#include "engine/prefs/PreferenceTextScan.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Both stand for U+FFFD: the raw bytes replace a bad byte, the escape replaces a lone surrogate
// escape of the same six characters.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kReplacementEscape = "\\uFFFD";

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at `at`, or 0 when none starts there.
size_t Utf8Length(std::string_view text, size_t at) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut off by the
    // end of the text is rejected without a separate length check. The caller passes an offset
    // inside the text.
    const auto byte = [&](size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // Narrowing this range for some leads rejects overlong forms and surrogates: E0 80 80 fails
    // because E0 needs at least A0 next, and ED A0 80 fails because ED allows at most 9F.
    unsigned char low = 0x80, high = 0xBF;  // range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i))) return 0;
    return length;
}

// The code unit of a "\uXXXX" escape at `at`, or -1.
int EscapedUnit(std::string_view text, size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    int unit = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        const char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool IsHighSurrogate(int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

PreferenceTextScan::Repaired PreferenceTextScan::RepairUtf8(std::string_view text) {
    Repaired out;
    out.text.reserve(text.size());
    bool inString = false;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (inString && c == '\\') {
            const int unit = EscapedUnit(text, i);
            if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(text, i + 6))) {
                out.text.append(text.substr(i, 12));
                i += 12;
            } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
                // Recorded before appending, so the offset is that of the replacement's first
                // character in the output, and the list comes out ascending.
                out.damage.push_back(out.text.size());
                out.text.append(kReplacementEscape);
                i += 6;
            } else {
                // Any other escape is two characters as far as string boundaries go.
                out.text.append(text.substr(i, std::min<size_t>(2, text.size() - i)));
                i += 2;
            }
            continue;
        }
        if (c == '"') inString = !inString;
        const size_t length = Utf8Length(text, i);
        if (length == 0) {
            out.damage.push_back(out.text.size());
            out.text.append(kReplacement);
            // Moves on by one byte and judges the next one afresh: E2 82 41 gives two
            // replacements, at output offsets 0 and 3, and then the letter A.
            i += 1;
        } else {
            out.text.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::vector<PreferenceTextScan::Member> PreferenceTextScan::TopLevelMembers(
    std::string_view text, const std::vector<size_t>& damage) {
    std::vector<Member> members;
    const size_t open = text.find('{');
    if (open == std::string_view::npos) return members;
    int depth = 1;
    bool inString = false, escaped = false, blank = true;
    size_t start = open + 1;
    auto close = [&](size_t end) {
        if (!blank) {
            // Needs ascending offsets: the first one at or after start decides, and the member is
            // damaged if that one lies before end.
            auto first = std::lower_bound(damage.begin(), damage.end(), start);
            members.push_back({start, end, first != damage.end() && *first < end});
        }
        start = end + 1;
        blank = true;
    };
    for (size_t i = open + 1; i < text.size() && depth > 0; ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '"') inString = true;
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') --depth;
        // For {"a": {"int": 1}, "b": {"int": 2}} the comma at 16 closes the member 1 to 16 and the
        // last brace closes 17 to 33. The inner brace at 15 only brings the depth back to 1. In an
        // empty object blank is still true, so no member is added.
        if (depth == 0 || (depth == 1 && c == ',')) {
            close(i);
            continue;
        }
        blank = false;
    }
    return members;
}

}  // namespace engine
