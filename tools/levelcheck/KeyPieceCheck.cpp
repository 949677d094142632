/*
 * Each level with both a key piece and a stored winning fling is loaded afresh, the piece is
 * switched off, and the fling is played again. A win means the idea can be passed by. Report runs
 * this over the ideas file and sums it up.
 */
#include "tools/levelcheck/KeyPieceCheck.h"

#include <cstdio>

#include "game/Level/WinningFling.h"
#include "tools/levelcheck/FlingPlayer.h"
#include "tools/levelcheck/LevelWorld.h"

namespace levelcheck {

std::vector<std::string> KeyPieceCheck::Bypassed(const std::vector<LevelIdea>& ideas, float patience) {
    std::vector<std::string> bypassed;
    auto book = game::WinningFlings::Load();
    if (!book) return {"no stored flings"};
    const FlingPlayer player(patience);
    for (const LevelIdea& idea : ideas) {
        const game::WinningFling* fling = book->Find(idea.level);
        if (idea.key.empty() || fling == nullptr) continue;
        // A new world for each level, so no earlier play or switched-off piece carries over.
        LevelWorld world;
        if (world.Load(idea.level) == nullptr) continue;
        engine::SceneObject* key = world.InLevel(idea.key);
        // A piece that cannot be found is listed as well, since the idea could not be put to the
        // test.
        if (key == nullptr) {
            bypassed.push_back("level " + std::to_string(idea.level) + ": no " + idea.key + " to take away");
            continue;
        }
        key->SetActive(false);
        if (player.Play(world, FlingPlayer::FromWinning(*fling)).won)
            bypassed.push_back("level " + std::to_string(idea.level) + " (" + idea.idea +
                               ") is won without its " + idea.key);
    }
    return bypassed;
}

bool KeyPieceCheck::Report(float patience) {
    const std::vector<LevelIdea> ideas = IdeaSpread::Read();
    int keyed = 0;
    // Counts every level that names a key piece, also those Bypassed skips for want of a fling or
    // a loadable level.
    for (const LevelIdea& i : ideas) keyed += !i.key.empty();
    const std::vector<std::string> bypassed = Bypassed(ideas, patience);
    for (const std::string& line : bypassed) std::printf("ideas: %s\n", line.c_str());
    std::printf("ideas: %zu of %d levels with a key piece are won without it\n", bypassed.size(), keyed);
    return bypassed.empty();
}

}  // namespace levelcheck
