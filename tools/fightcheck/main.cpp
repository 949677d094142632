// fightcheck: proves that a person who pushes the joystick at the enemy wins every bonus level and every
// boss fight. A scripted player steers the fighter by the fight screen's joystick, headless, in the
// shipped game scene.
//
//   fightcheck            bonus levels 1-20 and bosses 1-4
//   fightcheck N...       bonus levels N
//   fightcheck --boss K   boss K (may be repeated)
//   --shots DIR           screenshots of each fight (mid-way, a slow motion, the result screen) in DIR,
//                         and of the lose screens of a given-up level and of an endless run
//
// Exit status: 0 when every fight checked was won, 1 when one was not, 2 for a bad command line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ScratchFolder.h"
#include "tools/fightcheck/FightLooks.h"
#include "tools/fightcheck/FightPilot.h"
#include "tools/fightcheck/FightWorld.h"

namespace {

int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "fightcheck: %s\n", problem);
    std::fprintf(problem ? stderr : stdout, "usage: fightcheck [--shots DIR] [N...] [--boss K]...\n");
    return problem ? 2 : 0;
}

bool ParseCount(const std::string& text, int least, int most, int& out) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || n < least || n > most) return false;
    out = static_cast<int>(n);
    return true;
}

struct Fight {
    bool boss;
    int number;
};

bool Check(const Fight& fight, const std::string& shots) {
    engine::Random::SetSeed(static_cast<uint32_t>(fight.number + (fight.boss ? 100 : 0)));
    fightcheck::FightWorld world;
    if (!world.booted()) {
        std::fprintf(stderr, "fightcheck: the game scene did not load\n");
        return false;
    }
    game::LevelBonus* level = fight.boss ? world.LoadBoss(fight.number) : world.LoadBonus(fight.number);
    const std::string name = (fight.boss ? "boss " : "bonus level ") + std::to_string(fight.number);
    if (!level) {
        std::printf("%-15s did not load\n", name.c_str());
        return false;
    }
    fightcheck::FightResult result =
        fightcheck::FightPilot(world, shots.empty() ? std::string()
                                                    : shots + "/" + (fight.boss ? "boss" : "bonus") +
                                                          std::to_string(fight.number))
            .Fight(*level);
    std::printf("%-15s %s after %.1f s of game time, %d hit points left\n", name.c_str(),
                result.won ? "won" : (result.lost ? "LOST" : "UNDECIDED"), result.gameSeconds,
                result.playerHp);
    return result.won;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Fight> fights;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        int n = 0;
        if (arg == "--help" || arg == "-h") return Usage(nullptr);
        if (arg == "--shots") {
            if (i + 1 >= argc) return Usage("--shots needs a folder");
            shots = argv[++i];
        } else if (arg == "--boss") {
            if (i + 1 >= argc || !ParseCount(argv[++i], 1, 4, n)) return Usage("--boss needs 1 to 4");
            fights.push_back({true, n});
        } else if (ParseCount(arg, 1, 20, n)) {
            fights.push_back({false, n});
        } else {
            return Usage(("not a bonus level number or option: " + arg).c_str());
        }
    }
    if (fights.empty()) {
        for (int n = 1; n <= 20; ++n) fights.push_back({false, n});
        for (int k = 1; k <= 4; ++k) fights.push_back({true, k});
    }
    engine::Log::SetQuiet(true);
    // The fights send analytics events: into a throw-away data folder.
    engine::ScratchFolder folder("fightcheck");
    engine::Application::SetPersistentDataPath(folder.path().string());
    int lost = 0;
    for (const Fight& fight : fights) lost += !Check(fight, shots);
    if (!shots.empty() && !fightcheck::FightLooks::Write(shots)) {
        std::fprintf(stderr, "fightcheck: the lose screens could not be shown\n");
        ++lost;
    }
    std::printf("fightcheck: %zu of %zu fights won\n", fights.size() - static_cast<size_t>(lost),
                fights.size());
    return lost == 0 ? 0 : 1;
}
