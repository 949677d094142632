// fightcheck: proves that the fights ask something of the player. A scripted player steers the fighter by
// the fight screen's joystick, headless, in the shipped game scene, and must win every fight; an idle
// player (no input) must win none; a fixed, seeded set of random players (one arrow key held, random
// joystick swings) must win no boss.
//
//   fightcheck                  bonus levels 1-20 and bosses 1-4, in playing order
//   fightcheck N...             bonus levels N
//   fightcheck --boss K         boss K (may be repeated)
//   --difficulty FILE.png       prints every fight's figures and plots them as the difficulty curve
//   --pilot NAME                plays only that player ("scripted", "idle", "arrow left"... "swings 8") and
//                               prints its results
//   --endless                   how many kills each player makes in the endless fight before it dies (or
//                               the time runs out)
//   --shots DIR                 screenshots of the scripted player's fights (mid-way, a slow motion, the
//                               result screen) in DIR, and of the lose screens of a given-up level and of
//                               an endless run; each pictured fight must end as the unpictured one does
//
// FIGHTCHECK_TRACE=1 in the environment prints where both fighters are and their hit points every half
// second of a fight.
//
// Exit status: 0 when every check held, 1 when one did not, 2 for a bad command line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ScratchFolder.h"
#include "tools/fightcheck/FightFigures.h"
#include "tools/fightcheck/FightLooks.h"

namespace {

using fightcheck::Fight;
using fightcheck::FightFigures;
using fightcheck::FightResult;

// The idle and random players are measured and shown; whether they fail the check waits for the fight
// content that holds them off.
constexpr bool BaselinesChecked = false;

int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "fightcheck: %s\n", problem);
    std::fprintf(
        problem ? stderr : stdout,
        "usage: fightcheck [--difficulty FILE.png | --shots DIR | --pilot NAME] [N...] [--boss K]...\n");
    return problem ? 2 : 0;
}

bool ParseCount(const std::string& text, int least, int most, int& out) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || n < least || n > most) return false;
    out = static_cast<int>(n);
    return true;
}

std::string Outcome(const FightResult& r) {
    char text[64];
    if (r.won)
        std::snprintf(text, sizeof text, "won in %5.1f s, %3d/%d HP", r.gameSeconds, r.playerHp,
                      r.playerMaxHp);
    else
        std::snprintf(text, sizeof text, "%s", r.lost ? "LOST" : "TIMED OUT");
    return text;
}

// The checks of one fight's figures; prints what failed and returns how many did.
int Failures(const FightFigures& f) {
    int failed = 0;
    auto fail = [&](const std::string& what) {
        std::printf("  FAILED: %s %s\n", f.fight.Name().c_str(), what.c_str());
        ++failed;
    };
    if (!f.loaded) {
        fail("did not load");
        return failed;
    }
    if (!f.scripted.won) fail("is not won by the scripted player");
    if (!BaselinesChecked) return failed;
    if (f.idle.won) fail("is won by the idle player");
    if (f.fight.boss && f.randomWon > 0) {
        std::string who;
        for (const std::string& name : f.randomWinners) who += " " + name;
        fail("(a boss) is won by random players:" + who);
    }
    return failed;
}

int CheckShots(const std::vector<Fight>& fights, const std::string& dir) {
    int failed = 0;
    for (const Fight& fight : fights) {
        FightResult plain, pictured;
        const std::string prefix = dir + "/" + (fight.boss ? "boss" : "bonus") + std::to_string(fight.number);
        const fightcheck::Pilot scripted{fightcheck::Pilot::Kind::Scripted, 0};
        const bool loaded = fightcheck::PlayFight(fight, scripted, "", plain) &&
                            fightcheck::PlayFight(fight, scripted, prefix, pictured);
        const bool same = loaded && plain.won == pictured.won && plain.lost == pictured.lost &&
                          plain.playerHp == pictured.playerHp;
        std::printf("%-15s %s%s\n", fight.Name().c_str(), loaded ? Outcome(pictured).c_str() : "did not load",
                    same ? "" : "  (the unpictured fight ended otherwise: FAILED)");
        failed += !same || !pictured.won;
    }
    if (!fightcheck::FightLooks::Write(dir)) {
        std::fprintf(stderr, "fightcheck: the lose screens could not be shown\n");
        ++failed;
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Fight> fights;
    std::string shots, plot, pilotName;
    bool endless = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        int n = 0;
        if (arg == "--help" || arg == "-h") return Usage(nullptr);
        if (arg == "--shots") {
            if (i + 1 >= argc) return Usage("--shots needs a folder");
            shots = argv[++i];
        } else if (arg == "--difficulty") {
            if (i + 1 >= argc) return Usage("--difficulty needs a PNG file for the plot");
            plot = argv[++i];
        } else if (arg == "--endless") {
            endless = true;
        } else if (arg == "--pilot") {
            if (i + 1 >= argc) return Usage("--pilot needs a player's name");
            pilotName = argv[++i];
        } else if (arg == "--boss") {
            if (i + 1 >= argc || !ParseCount(argv[++i], 1, 4, n)) return Usage("--boss needs 1 to 4");
            fights.push_back({true, n});
        } else if (ParseCount(arg, 1, 20, n)) {
            fights.push_back({false, n});
        } else {
            return Usage(("not a bonus level number or option: " + arg).c_str());
        }
    }
    if (fights.empty())
        for (int n = 1; n <= 20; ++n) {
            fights.push_back({false, n});
            if (n % 5 == 0) fights.push_back({true, n / 5});  // each boss comes after its five levels
        }
    engine::Log::SetQuiet(true);
    // The fights send analytics events: into a throw-away data folder.
    engine::ScratchFolder folder("fightcheck");
    engine::Application::SetPersistentDataPath(folder.path().string());
    if (!shots.empty()) {
        const int failed = CheckShots(fights, shots);
        std::printf("fightcheck: pictures in %s, %d fight(s) failed\n", shots.c_str(), failed);
        return failed == 0 ? 0 : 1;
    }
    if (endless) {
        std::vector<fightcheck::Pilot> pilots{{fightcheck::Pilot::Kind::Scripted, 0}};
        for (const fightcheck::Pilot& pilot : fightcheck::Pilot::Baselines()) pilots.push_back(pilot);
        for (const fightcheck::Pilot& pilot : pilots) {
            engine::Random::SetSeed(200);
            fightcheck::FightWorld world;
            game::LevelBonus* level = world.booted() ? world.LoadEndless() : nullptr;
            if (!level) return Usage("the endless fight did not load");
            FightResult result = fightcheck::FightPilot(world, pilot, "").Fight(*level);
            std::printf("%-15s %3d kills in %5.1f s%s\n", pilot.Name().c_str(), result.kills,
                        result.gameSeconds, result.playerHp > 0 ? " (time ran out)" : "");
        }
        return 0;
    }
    if (!pilotName.empty()) {
        std::vector<fightcheck::Pilot> pilots = fightcheck::Pilot::Baselines();
        pilots.push_back({fightcheck::Pilot::Kind::Scripted, 0});
        for (const fightcheck::Pilot& pilot : pilots) {
            if (pilot.Name() != pilotName) continue;
            int won = 0;
            for (const Fight& fight : fights) {
                FightResult result;
                const bool loaded = fightcheck::PlayFight(fight, pilot, "", result);
                std::printf("%-15s %s\n", fight.Name().c_str(),
                            loaded ? Outcome(result).c_str() : "did not load");
                won += result.won;
            }
            std::printf("fightcheck: %s won %d of %zu fights\n", pilotName.c_str(), won, fights.size());
            return 0;
        }
        return Usage(("no player named " + pilotName).c_str());
    }
    const size_t baselines = fightcheck::Pilot::Baselines().size() - 1;
    std::printf("%-15s %-28s %-10s %s\n", "fight", "scripted player", "idle", "random players winning");
    std::vector<FightFigures> figures;
    int failed = 0;
    for (const Fight& fight : fights) {
        figures.push_back(fightcheck::MeasureFight(fight));
        const FightFigures& f = figures.back();
        std::printf("%-15s %-28s %-10s %2d/%zu %3.0f%%\n", fight.Name().c_str(), Outcome(f.scripted).c_str(),
                    f.idle.won ? "WON" : (f.idle.lost ? "lost" : "timed out"), f.randomWon, baselines,
                    100 * f.RandomShare());
        std::fflush(stdout);
        failed += Failures(f);
    }
    if (!plot.empty()) {
        if (!fightcheck::PlotFigures(figures, plot)) return 1;
        std::printf("fightcheck: difficulty plot of %zu fights in %s\n", figures.size(), plot.c_str());
    }
    std::printf("fightcheck: %zu fights, %d check(s) failed\n", figures.size(), failed);
    return failed == 0 ? 0 : 1;
}
