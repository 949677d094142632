#pragma once
// Scalar helpers with the game's conventions: degrees, banker's rounding, critically damped smoothing.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Vector.h"

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.f;
}
inline float Sign(float v) {
    return v >= 0 ? 1.f : -1.f;
}

float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistanceDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);

// t wrapped into [0, length].
float Repeat(float t, float length);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// Critically damped spring towards target. velocity is carried between calls. dt == 0 leaves
// current and velocity unchanged (the 0/0 of the overshoot guard would give NaN).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity,
                 float dt = -1);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed = Infinity, float dt = -1);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed = Infinity,
                float dt = -1);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed = Infinity,
                float dt = -1);

// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4.
inline float Round(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v)));
}
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(static_cast<double>(v)));
}
// Round to a number of decimal digits, halves to even on the decimal value: 0.125 -> 0.12.
float Round(float v, int digits);
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}

inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}

}  // namespace engine::Mathf
