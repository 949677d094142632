#include "engine/anim/AnimationCurve.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

float Bezier(float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

}  // namespace

float KeyCurve::Apply(float t) const {
    t = Mathf::Clamp01(t);
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return t >= 1 ? 1.f : 0.f;
        case Kind::Bezier:
            break;
    }
    // x(s) is monotonic for control x in [0, 1]: bisection finds the parameter whose x is t.
    float lo = 0, hi = 1, s = t;
    for (int i = 0; i < 24; ++i) {
        s = (lo + hi) / 2;
        if (Bezier(cx1, cx2, s) < t)
            lo = s;
        else
            hi = s;
    }
    return Bezier(cy1, cy2, (lo + hi) / 2);
}

}  // namespace engine
