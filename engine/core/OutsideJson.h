#pragma once
// JSON from outside the program (saves, assets, scripts, sandbox files, downloads) is parsed through here:
// every library error becomes a problem text instead of an exception, a NUL byte is an error instead of a
// silent end of the text, and nesting is limited before anything recursive (dumps, node parsers) walks the
// tree.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class OutsideJson {
  public:
    // Far deeper than any file of ours, and shallow enough for every recursive reader's stack.
    static constexpr int kMaxDepth = 256;

    // Empty when the text may go to the parser; otherwise what is wrong and at which byte.
    static std::string ShapeProblem(std::string_view text, int maxDepth = kMaxDepth);

    // J is nlohmann::json or nlohmann::ordered_json. On failure `out` is left as it was.
    template <class J>
    static bool Parse(std::string_view text, J& out, std::string& problem) {
        problem = ShapeProblem(text);
        if (!problem.empty()) return false;
        try {
            out = J::parse(text);
        } catch (const nlohmann::json::exception& e) {
            problem = e.what();
            return false;
        }
        return true;
    }
};

}  // namespace engine
