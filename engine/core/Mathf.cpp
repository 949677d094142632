/*
 * Steps, wraps and smooths values towards a target. The smoothing functions keep no state of their
 * own: the caller passes the same `velocity` back on each call, and a negative `dt` stands for the
 * engine's current frame time. The angle versions reduce to the scalar ones after choosing the
 * shorter way round.
 */
#include "engine/core/Mathf.h"

#include "engine/core/Time.h"

namespace engine::Mathf {

float MoveTowards(float current, float target, float maxDelta) {
    // Lands exactly on the target instead of stepping past it: from 1 to 5 by 3 gives 4, then 5.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistanceDelta) {
    Vec2 d = target - current;
    float dist = d.Length();
    // The zero test matters for a negative step, where the first test fails and the division would
    // be 0/0.
    if (dist <= maxDistanceDelta || dist == 0) return target;
    return current + d / dist * maxDistanceDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
    Vec3 d = target - current;
    float dist = d.Length();
    if (dist <= maxDistanceDelta || dist == 0) return target;
    return current + d / dist * maxDistanceDelta;
}

float Repeat(float t, float length) {
    // floor makes negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330. The clamp
    // catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    if (dt < 0) dt = Time::deltaTime();
    if (dt == 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting the distance: the spring pulls towards a nearer point, at most
    // `maxSpeed * smoothTime` away.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Equal answers mean the step reached or passed the real target, from either side; it then
    // stops there with zero velocity.
    if ((originalTo - current > 0.f) == (out > originalTo)) {
        out = originalTo;
        velocity = (out - originalTo) / dt;
    }
    return out;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float dt) {
    // Moves the target to the equivalent angle nearest `current`: 350 towards 10 aims at 370, so
    // the result may leave 0 to 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, dt);
}

namespace {
template <class V, int N>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float dt) {
    if (dt < 0) dt = Time::deltaTime();
    if (dt == 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqr = change.SqrLength();
    // Shortens the whole vector to keep its direction. The comparison also rules out a zero length
    // before the division.
    if (sqr > maxChange * maxChange) change = change / std::sqrt(sqr) * maxChange;
    target = current - change;
    V temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * e;
    V out = target + (change + temp) * e;
    V toTarget = originalTo - current;
    V overshoot = out - originalTo;
    // A positive dot product means the result lies beyond the target along the direction of
    // travel, the vector form of the scalar overshoot test.
    float dot = toTarget.x * overshoot.x + toTarget.y * overshoot.y;
    if constexpr (N == 3) dot += toTarget.z * overshoot.z;
    if (dot > 0) {
        out = originalTo;
        velocity = (out - originalTo) / dt;
    }
    return out;
}
}  // namespace

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float dt) {
    return SmoothDampVector<Vec2, 2>(current, target, velocity, smoothTime, maxSpeed, dt);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float dt) {
    return SmoothDampVector<Vec3, 3>(current, target, velocity, smoothTime, maxSpeed, dt);
}

float Round(float v, int digits) {
    // Scaled in double to keep the float's digits. Negative `digits` round left of the point: 1234
    // with -2 gives 1200.
    double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * scale) / scale);
}

}  // namespace engine::Mathf
