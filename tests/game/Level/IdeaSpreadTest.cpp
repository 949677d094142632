// The spread of the generated levels' ideas: a crowded stretch and a late game without one of its kinds of
// idea are named; the shipped levels keep every rule.
#include "tools/levelcheck/IdeaSpread.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace levelcheck {
namespace {

bool Names(const std::vector<std::string>& faults, const std::string& part) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](auto& f) { return f.find(part) != std::string::npos; });
}

// Levels 31-170 dealt round-robin from `names`, with `fix` changing some of them.
std::vector<LevelIdea> Dealt(const std::vector<std::string>& names, void (*fix)(std::vector<LevelIdea>&)) {
    std::vector<LevelIdea> ideas;
    for (int n = 31; n <= 170; ++n)
        ideas.push_back({n, names[static_cast<size_t>(n) % names.size()], false, ""});
    fix(ideas);
    return ideas;
}

const std::vector<std::string> kIdeas = {"over_wall", "decoys", "bow_wall", "burning_chain", "drop_on_him",
                                         "portal",    "toilet", "car_road", "rope_swing"};

TEST(IdeaSpread, ACrowdedStretchIsNamed) {
    auto ideas = Dealt(kIdeas, [](std::vector<LevelIdea>& l) {
        for (int i : {10, 12, 14, 16}) l[static_cast<size_t>(i)].idea = "portal";
    });
    const std::vector<std::string> faults = IdeaSpread::Faults(ideas);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](auto& f) {
        return f.rfind("portal ", 0) == 0 && f.find(" times in levels 3") != std::string::npos;
    }));
    EXPECT_FALSE(Names(IdeaSpread::Faults(Dealt(kIdeas, [](auto&) {})), "times in levels"));
}

TEST(IdeaSpread, ALateGameWithoutDecoysIsNamed) {
    auto ideas = Dealt(kIdeas, [](std::vector<LevelIdea>& l) {
        for (LevelIdea& i : l)
            if (i.level > 100 && i.idea == "decoys") i.idea = "over_wall";
    });
    const std::vector<std::string> faults = IdeaSpread::Faults(ideas);
    EXPECT_TRUE(Names(faults, "no level after 100 with decoys"));
    EXPECT_FALSE(Names(faults, "with a timed hazard"));
}

TEST(IdeaSpread, TheShippedLevelsKeepEveryRule) {
    engine::Log::SetQuiet(true);
    const std::vector<std::string> faults = IdeaSpread::Faults(IdeaSpread::Read());
    engine::Log::SetQuiet(false);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace levelcheck
