// The rules the measured difficulty curve must follow: a curve that keeps them passes, and each way of
// breaking one is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tools/levelcheck/Difficulty.h"

namespace levelcheck {
namespace {

// 1-10 at 20 %, then falling from 12 % at 11 to 2 % at 170; every fifth level after 30 a little easier;
// `change` edits the shares (in %) before they become figures of 200 flings.
std::vector<LevelDifficulty> Curve(const std::function<void(std::vector<double>&)>& change = {}) {
    std::vector<double> share(171, 0);
    for (int n = 1; n <= 170; ++n) {
        share[static_cast<size_t>(n)] = n <= 10 ? 20 : 12 - 10.0 * (n - 11) / 159;
        if (n > 30 && n % 5 == 0 && n != 170) share[static_cast<size_t>(n)] += 1;
    }
    if (change) change(share);
    std::vector<LevelDifficulty> levels;
    for (int n = 1; n <= 170; ++n)
        levels.push_back({n, true, 200, static_cast<int>(share[static_cast<size_t>(n)] * 2 + 0.5)});
    return levels;
}

bool Names(const std::vector<std::string>& breaks, const std::string& part) {
    return std::any_of(breaks.begin(), breaks.end(),
                       [&](auto& b) { return b.find(part) != std::string::npos; });
}

TEST(DifficultyRules, AFallingCurveKeepsThemAll) {
    for (const std::string& rule : Difficulty::RuleBreaks(Curve())) ADD_FAILURE() << rule;
}

struct BreakCase {
    const char* name;
    void (*change)(std::vector<double>&);
    const char* named;
};

class DifficultyRuleBreak : public testing::TestWithParam<BreakCase> {};

TEST_P(DifficultyRuleBreak, IsNamed) {
    EXPECT_TRUE(Names(Difficulty::RuleBreaks(Curve(GetParam().change)), GetParam().named));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DifficultyRuleBreak,
    testing::Values(
        BreakCase{"AHardFirstLevel", [](std::vector<double>& s) { s[2] = 1; }, "level 2 is won by"},
        BreakCase{"AFlatMiddle",
                  [](std::vector<double>& s) {
                      for (int n = 71; n <= 110; ++n) s[static_cast<size_t>(n)] = 11;
                  },
                  "not below the band before"},
        BreakCase{"AnEasyLateBreather", [](std::vector<double>& s) { s[145] = 14; }, "breather 145"},
        BreakCase{"AnEasyFinale", [](std::vector<double>& s) { s[170] = 8; }, "the final level"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levelcheck
