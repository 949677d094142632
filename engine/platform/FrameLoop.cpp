#include "engine/platform/FrameLoop.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

struct BrowserLoop {
    std::function<bool()> frame;
    std::function<void()> done;
};

void BrowserFrame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    loop->done();
}

}  // namespace

void FrameLoop::Run(std::function<bool()> frame, std::function<void()> done) {
    // Kept for the life of the page: the animation frames call into it after this call has returned.
    // (Not the "infinite loop" form that unwinds the caller: its destructors would run on the way out.)
    static BrowserLoop loop;
    loop = {std::move(frame), std::move(done)};
    emscripten_set_main_loop_arg(BrowserFrame, &loop, 0, 0);
}
#else
void FrameLoop::Run(std::function<bool()> frame, std::function<void()> done) {
    while (frame()) {
    }
    done();
}
#endif

}  // namespace engine
