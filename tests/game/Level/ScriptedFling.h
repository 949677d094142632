#pragma once
// A fling as a player makes it: press on a body of the level, drag toward a target, keep holding a moment,
// let go, and watch. Used to prove that a level can be won; a level checker can drive the same steps.
#include <string>

#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/Level/LevelContent.h"

namespace game::test {

struct ScriptedFling {
    std::string grab;  // path below the level's root of the object pressed on ("Ragdoll/Head")
    engine::Vec2 to;   // world point the finger drags to
    float seconds = 0.5f;
    float hold = 0.3f;  // at the target before letting go
};

struct FlingResult {
    bool grabbed = false;  // the press found the object
    bool won = false;
    float secondsToWin = 0;   // from the press
    float secondsPlayed = 0;  // from the press to the return
};

// Plays the fling on the loaded level, then runs until it is won or `patience` seconds have passed.
FlingResult PlayFling(engine::Harness& h, const engine::Camera& camera, LevelContent& level,
                      const ScriptedFling& fling, float patience = 4);

}  // namespace game::test
