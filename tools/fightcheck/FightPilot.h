#pragma once
// The players of the fight checker. The scripted one holds the joystick and, every frame, points it from
// its own fighter's body toward the bot that is out, as a person pushing the stick at the enemy would.
// The baselines show what a fight gives away without skill: the idle player never touches anything, an
// arrow player holds one arrow key the whole fight, a swinging player throws the joystick in random
// directions at random moments (seeded, so every run swings the same).
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "game/GameSpecial/LevelBonus.h"
#include "tools/fightcheck/FightWorld.h"

namespace fightcheck {

struct FightResult {
    bool won = false;
    bool lost = false;
    float gameSeconds = 0;
    int playerHp = 0;
    int playerMaxHp = 0;
    int kills = 0;  // bots beaten before the end (the endless fight's score)
};

struct Pilot {
    enum class Kind { Scripted, Idle, Arrow, Swings };
    Kind kind = Kind::Scripted;
    int arg = 0;  // Arrow: 0 left, 1 right, 2 up, 3 down; Swings: the seed

    std::string Name() const;
    bool Random() const { return kind == Kind::Arrow || kind == Kind::Swings; }
    // The idle player and the fixed set of random players every fight is measured with.
    static std::vector<Pilot> Baselines();
};

class FightPilot {
  public:
    // A fight nobody has won after this long is a draw (a time-out) for the checker; the baselines get
    // less, as a player who gets nowhere in a minute and a half has given up.
    static constexpr float MaxRealSeconds = 150;
    static constexpr float BaselineRealSeconds = 90;
    static constexpr float AimAbove = 1;
    static constexpr float FleeRadius = 4;
    static constexpr float MidShotSeconds = 7;
    static constexpr float StuckSeconds = 2.5f;
    static constexpr float DetourSeconds = 1.2f;
    static constexpr float SwingLeast = 0.25f, SwingMost = 1.2f;  // seconds a swing is held

    // `shots`: a file prefix for screenshots 7 s into the fight, at its first slow motion and of the result
    // screen; empty for none. A screenshot takes the place of a frame, so pictures never change the fight.
    FightPilot(FightWorld& world, Pilot pilot, std::string shots)
        : world_(world), pilot_(pilot), shots_(std::move(shots)) {}

    // Steers until the fight is decided (or time runs out), then lets the result screen open.
    FightResult Fight(game::LevelBonus& fight);

  private:
    bool Aim(game::LevelBonus& fight, engine::Vec2& direction) const;
    float Distance(game::LevelBonus& fight) const;
    float PlayerX(game::LevelBonus& fight) const;
    bool PlayerAlive(game::LevelBonus& fight) const;

    FightWorld& world_;
    Pilot pilot_;
    std::string shots_;
};

}  // namespace fightcheck
