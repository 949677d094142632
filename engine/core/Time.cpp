#include "engine/core/Time.h"

namespace engine {
namespace {
Clock fallbackClock;
Clock* currentClock = &fallbackClock;
}  // namespace

Clock& Time::Current() { return *currentClock; }
void Time::SetCurrent(Clock* clock) { currentClock = clock ? clock : &fallbackClock; }

void Time::SetTimeScale(float scale) {
    if (scale >= 0) Current().timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
    if (step > 0) Current().fixedDeltaTime = step;
}

}  // namespace engine
