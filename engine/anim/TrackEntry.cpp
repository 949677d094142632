/*
 * Maps the seconds an entry has played onto its animation's own timeline.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
    float duration = animation_->duration;
    // fmod by zero would give NaN.
    if (duration <= 0) return 0;
    if (loop) return std::fmod(trackTime_, duration);
    return std::min(trackTime_, duration);
}

}  // namespace engine
