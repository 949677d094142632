#pragma once
// The headless demo's input script: level 1 played with its winning fling (pressed, dragged and let go
// at the screen pixels where the level's points fall on this screen), with screenshots before the press,
// mid-fling, at the break, after it and on the win screen.
#include <string>

#include "engine/core/Vector.h"
#include "game/Level/WinningFling.h"

namespace game {

class DemoScript {
  public:
    // The program's frame rate headless; the finger moves once a frame, as in the level checker.
    static constexpr int FrameRate = 60;
    // The win screen opens 3 s after the break; a few seconds later it has faded in and the collapsible
    // banner under it has folded down.
    static constexpr double WinScreenAt = 7.0;

    struct Screen {
        engine::Vec2 size;  // pixels
        float cameraSize;   // the level camera's orthographic size on this screen
        float bottom = 0;   // pixels under the level camera's part of the screen (the banner's place)
    };

    // `levelStart`: seconds of run time at which the level's first frame starts. Screenshots go to
    // `folder`/start.png, fling.png, break.png, after.png and win.png. Without a fling: only the start.
    static std::string Build(const WinningFling* fling, Screen screen, double levelStart,
                             const std::string& folder);
    // World point of the level (camera at the origin) to the screen pixels of the script.
    static engine::Vec2 ToScreen(engine::Vec2 world, Screen screen);
};

}  // namespace game
