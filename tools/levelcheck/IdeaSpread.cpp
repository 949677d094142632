/*
 * The list of level ideas is read, sorted by level and held against four rules: crowding of one
 * idea, traps missing from a band, late kinds that never appear, and too few wins by a grab of
 * something other than the stickman. Faults turns each broken rule into a line of text, and Report
 * prints those lines with a total. Whether a level is won by such a grab is judged from its stored
 * winning fling, not from the flag in the ideas file.
 */
#include "tools/levelcheck/IdeaSpread.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/resources/Resources.h"
#include "game/Level/WinningFling.h"
#include "tools/levelcheck/TrapCoverage.h"

namespace levelcheck {
namespace {

// The late game's kinds of idea, each by the ideas that make it.
const std::map<std::string, std::set<std::string>> LateKinds = {
    {"a chain reaction", {"burning_chain", "mine_field", "glass_floor"}},
    {"a timed hazard", {"shuttle_timing", "glide_timing", "bow_wall", "car_road", "spinning_blade"}},
    {"decoys", {"decoys"}},
    {"grabbing the trap", {"drop_on_him", "hanging_balls", "bomb_rain", "glass_floor"}},
};

}  // namespace

std::vector<LevelIdea> IdeaSpread::Read() {
    std::ifstream in(std::filesystem::path(engine::Resources::AssetsRoot()) / "Level/Ideas.json");
    // A missing file gives an empty list without a word here; Faults then reports the absence as a
    // fault of its own.
    if (!in) return {};
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next
    // check catches.
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    std::vector<LevelIdea> ideas;
    if (root.is_discarded() || !root.contains("levels") || !root["levels"].is_array()) {
        std::fprintf(stderr, "levelcheck: Level/Ideas.json does not read as {\"levels\": [...]}\n");
        return ideas;
    }
    for (const nlohmann::json& row : root["levels"])
        if (row.is_object())
            ideas.push_back({row.value("level", 0), row.value("idea", std::string()),
                             row.value("grab", false), row.value("key", std::string())});
    // Faults relies on this order: its windows take neighbours in the list, and its bands end at
    // the last entry's level.
    std::sort(ideas.begin(), ideas.end(), [](auto& a, auto& b) { return a.level < b.level; });
    return ideas;
}

std::vector<std::string> IdeaSpread::Faults(const std::vector<LevelIdea>& ideas) {
    std::vector<std::string> faults;
    char text[200];
    if (ideas.empty()) return {"no level ideas (Level/Ideas.json, written by tools/levelgen)"};
    std::set<std::string> said;  // each idea's first crowded window is enough
    // Windows count entries, not level numbers, and slide by one. With fewer than 15 ideas there
    // is no full window and crowding is not judged.
    for (size_t i = 0; i + Window <= ideas.size(); ++i) {
        std::map<std::string, int> count;
        for (size_t j = i; j < i + Window; ++j) ++count[ideas[j].idea];
        for (const auto& [idea, n] : count)
            if (n > Most && said.insert(idea).second) {
                std::snprintf(text, sizeof text, "%s %d times in levels %d-%d", idea.c_str(), n,
                              ideas[i].level, ideas[i + Window - 1].level);
                faults.push_back(text);
            }
    }
    // Bands run 31-65, 66-100, 101-135 and so on, and only full ones are judged: with a last level
    // of 99 the second band is left out, with 100 it is checked.
    for (int first = After + 1; first + Band - 1 <= ideas.back().level; first += Band) {
        std::vector<int> band;
        for (int n = first; n < first + Band; ++n) band.push_back(n);
        for (const TrapUse& use : TrapCoverage::Of(band))
            if (use.levels.empty()) {
                std::snprintf(text, sizeof text, "%s is in none of levels %d-%d", use.name.c_str(), first,
                              first + Band - 1);
                faults.push_back(text);
            }
    }
    // One level from 101 on is enough for a kind, and an idea listed under two kinds, such as
    // glass_floor, serves both.
    for (const auto& [kind, members] : LateKinds)
        if (std::none_of(ideas.begin(), ideas.end(),
                         [&](auto& i) { return i.level >= LateFrom && members.contains(i.idea); }))
            faults.push_back("no level after " + std::to_string(LateFrom - 1) + " with " + kind);
    auto book = game::WinningFlings::Load();
    int grabs = 0, levels = 0;
    for (const LevelIdea& i : ideas) {
        if (i.level <= After) continue;
        ++levels;
        const game::WinningFling* f = book ? book->Find(i.level) : nullptr;
        // A path that does not begin with "Ragdoll/" is a grab of something else. A level without
        // a stored fling still counts in the total, so it lowers the share.
        if (f && f->grab.rfind("Ragdoll/", 0) != 0) ++grabs;
    }
    // For 70 levels the bar is 17.5, so 17 grabs are a fault and 18 pass.
    if (grabs < GrabShare * levels) {
        std::snprintf(text, sizeof text,
                      "%d of %d levels after %d are won by grabbing something other than him "
                      "(at least a quarter)",
                      grabs, levels, After);
        faults.push_back(text);
    }
    return faults;
}

bool IdeaSpread::Report() {
    const std::vector<LevelIdea> ideas = Read();
    const std::vector<std::string> faults = Faults(ideas);
    auto book = game::WinningFlings::Load();
    int grabs = 0;
    // This figure covers the early levels too, so it can differ from the count in the grab fault,
    // which starts after level 30.
    for (const LevelIdea& i : ideas) {
        const game::WinningFling* f = book ? book->Find(i.level) : nullptr;
        if (f && f->grab.rfind("Ragdoll/", 0) != 0) ++grabs;
    }
    for (const std::string& fault : faults) std::printf("spread: %s\n", fault.c_str());
    std::printf("spread: %zu faults; %d of %zu generated levels won by grabbing the trap\n", faults.size(),
                grabs, ideas.size());
    return faults.empty();
}

}  // namespace levelcheck
