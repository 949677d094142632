/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * tangents.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave a time strictly between the first and last key, so with sorted keys
    // both next and next - 1 exist.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Slopes are per unit of time but s runs 0 to 1, hence the scaling: slope 5 over a span of 2
    // gives 10.
    float m0 = a.outTangent * span;
    float m1 = b.inTangent * span;
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * m1;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve{{Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}}};
}

}  // namespace engine
