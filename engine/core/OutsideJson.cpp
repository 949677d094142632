/*
 * Scans the text once, without recursion or building a tree, to refuse NUL bytes and deep nesting
 * before the parser runs. It does not check that the JSON is valid.
 */
#include "engine/core/OutsideJson.h"

namespace engine {

std::string OutsideJson::ShapeProblem(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The parser takes a NUL for the end of the text and would ignore whatever follows it.
        if (c == '\0') return "no NUL byte (found one at byte " + std::to_string(i) + ")";
        // Brackets inside strings do not nest, and an escaped quote does not end one.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return "nesting of at most " + std::to_string(maxDepth) + " levels (deeper at byte " +
                       std::to_string(i) + ")";
        } else if (c == ']' || c == '}') {
            // Stray or mismatched closers are not reported here; they are left to the parser.
            --depth;
        }
    }
    return {};
}

}  // namespace engine
