#pragma once
// Plays one fling on a freshly loaded level the way a player makes it, through the real pointer input at
// screen pixels: wait for the level to settle, press on a body, move the finger along a path at an even
// pace, keep it still a moment, let go, and watch until the level is won or patience runs out. The one
// fling driver: the level checker, the tests and the benchmarks all play their flings through it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/Level/LevelContent.h"
#include "game/Level/WinningFling.h"
#include "tools/levelcheck/LevelWorld.h"

namespace levelcheck {

struct Fling {
    std::string grab;                // object path below the level's root
    std::vector<engine::Vec2> path;  // world points after the press
    float settle = 1;
    float seconds = 0.5f;
    float hold = 0;
    std::string idea;  // how the planner came to it ("throw past Spikes")
};

struct FlingOutcome {
    bool grabbed = false;  // the object was there to press on
    bool won = false;
    engine::Vec2 press;
    float breakAt = 0;        // game seconds from the press to the win
    float secondsPlayed = 0;  // game seconds from the press to the end of the play
};

// Called after every frame with the seconds since the press (negative before it), for screenshots.
using FrameHook = std::function<void(LevelWorld&, float sincePress)>;

class FlingPlayer {
  public:
    // With a hook the run goes on this long after the win, to show the break.
    static constexpr float AfterWin = 1.5f;

    explicit FlingPlayer(float patience) : patience_(patience) {}

    // `world` holds the level just loaded (its first frame run).
    FlingOutcome Play(LevelWorld& world, const Fling& fling, const FrameHook& hook = {}) const;
    // The same on any scene that holds a loaded level, seen through `camera`; `tick` as the hook above.
    FlingOutcome Play(engine::Harness& h, const engine::Camera& camera, game::LevelContent& level,
                      const Fling& fling, const std::function<void(float sincePress)>& tick = {}) const;

    static game::WinningFling ToWinning(int level, const Fling& fling, const FlingOutcome& outcome);
    static Fling FromWinning(const game::WinningFling& known);

  private:
    float patience_;
};

}  // namespace levelcheck
