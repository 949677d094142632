#pragma once
// The scripted player of the fight checker: it holds the joystick and, every frame, points it from its
// own fighter's body toward the bot that is out, as a person pushing the stick at the enemy would.
#include <string>

#include "engine/core/Vector.h"
#include "game/GameSpecial/LevelBonus.h"
#include "tools/fightcheck/FightWorld.h"

namespace fightcheck {

struct FightResult {
    bool won = false;
    bool lost = false;
    float gameSeconds = 0;
    int playerHp = 0;
};

class FightPilot {
  public:
    static constexpr float MaxRealSeconds = 240;
    static constexpr float AimAbove = 1;
    static constexpr float MidShotSeconds = 7;
    static constexpr float StuckSeconds = 2.5f;
    static constexpr float DetourSeconds = 1.2f;

    // `shots`: a file prefix for screenshots 7 s into the fight, at its first slow motion and of the result
    // screen; empty for none.
    FightPilot(FightWorld& world, std::string shots) : world_(world), shots_(std::move(shots)) {}

    // Steers until the fight is decided (or time runs out), then lets the result screen open.
    FightResult Fight(game::LevelBonus& fight);

  private:
    bool Aim(game::LevelBonus& fight, engine::Vec2& direction) const;
    float Distance(game::LevelBonus& fight) const;
    float PlayerX(game::LevelBonus& fight) const;

    FightWorld& world_;
    std::string shots_;
};

}  // namespace fightcheck
