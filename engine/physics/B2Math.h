#pragma once
// Conversions between engine vectors and degrees and Box2D's vectors and radians.
#include <box2d/b2_math.h>

#include "engine/core/Mathf.h"
#include "engine/core/Vector.h"
#include "engine/scene/Affine2.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline float ToRadians(float degrees) {
    return degrees * Mathf::Deg2Rad;
}
inline float ToDegrees(float radians) {
    return radians * Mathf::Rad2Deg;
}

// The affine map of a Box2D body frame (rotation and translation only).
inline Affine2 AffineOf(const b2Transform& xf) {
    return {xf.q.c, xf.q.s, -xf.q.s, xf.q.c, xf.p.x, xf.p.y};
}

}  // namespace engine
