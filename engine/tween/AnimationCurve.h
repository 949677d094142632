#pragma once
// A designer-drawn curve: key frames with a value and in/out tangents (slopes), joined by cubic Hermite
// segments and held flat before the first and after the last key. Used as a tween ease, read from
// templates as {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key; an infinite tangent holds the value (a step)

    template <class F>
    static void Describe(F& f) {
        f.Field("time", &Keyframe::time);
        f.Field("value", &Keyframe::value);
        f.Field("inTangent", &Keyframe::inTangent);
        f.Field("outTangent", &Keyframe::outTangent);
    }
};

struct AnimationCurve {
    std::vector<Keyframe> keys;  // sorted by time

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    // Time of the last key (0 without keys).
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
    bool empty() const { return keys.empty(); }

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    template <class F>
    static void Describe(F& f) {
        f.Field("keys", &AnimationCurve::keys);
    }
};

}  // namespace engine
