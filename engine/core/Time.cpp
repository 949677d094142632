/*
 * Routes the static accessors through one pointer that is never null, because SetCurrent replaces
 * null with the fallback clock.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Clock fallbackClock;
Clock* currentClock = &fallbackClock;
}  // namespace

Clock& Time::Current() {
    return *currentClock;
}
void Time::SetCurrent(Clock* clock) {
    currentClock = clock ? clock : &fallbackClock;
}

void Time::SetTimeScale(float scale) {
    if (scale >= 0) Current().timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
    if (step > 0) Current().fixedDeltaTime = step;
}

int Time::WholeFrames(float seconds, float frameTime) {
    // The allowance is in frames, not seconds: 18.00005 gives 18, while 18.01 gives 19.
    return std::max(0, static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)));
}

}  // namespace engine
