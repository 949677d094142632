#pragma once
// What one fight gives a player, measured: the scripted player's result, the idle player's and how many
// of the fixed set of random players win it. `Plot` draws the figures of every fight in playing order
// (five levels, then their boss) as the game's difficulty curve.
#include <string>
#include <vector>

#include "tools/fightcheck/FightPilot.h"

namespace fightcheck {

struct Fight {
    bool boss = false;
    int number = 0;
    std::string Name() const { return (boss ? "boss " : "bonus level ") + std::to_string(number); }
    std::string Short() const { return (boss ? "B" : "") + std::to_string(number); }
};

struct FightFigures {
    Fight fight;
    bool loaded = false;
    FightResult scripted;
    FightResult idle;
    int randomWon = 0;
    int randomPlayed = 0;
    std::vector<std::string> randomWinners;
    double RandomShare() const {
        return randomPlayed > 0 ? static_cast<double>(randomWon) / randomPlayed : 0;
    }
};

// Plays one fight once with one pilot in a fresh game world; false when it did not load. `shots` as for
// FightPilot.
bool PlayFight(const Fight& fight, const Pilot& pilot, const std::string& shots, FightResult& result);

// The scripted player, then every baseline.
FightFigures MeasureFight(const Fight& fight);

// Random players' winning share as bars, the scripted player's share of hit points lost and its time to
// win as lines, one column per fight; false after a line on stderr.
bool PlotFigures(const std::vector<FightFigures>& figures, const std::string& file);

}  // namespace fightcheck
