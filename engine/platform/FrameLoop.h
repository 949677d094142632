#pragma once
// Who drives the frames. On the desktop the program's own loop calls one frame after another; in a browser
// each frame is called from the page's animation frames, because a page may never block.
#include <functional>

namespace engine {

class FrameLoop {
  public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kBrowser = true;
#else
    static constexpr bool kBrowser = false;
#endif

    // Calls `frame` until it returns false, then `done`. In a browser the call returns at once and the
    // page's animation frames make the calls later, so nothing they use may live on the caller's stack.
    static void Run(std::function<bool()> frame, std::function<void()> done);
};

}  // namespace engine
