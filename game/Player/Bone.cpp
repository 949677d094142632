/*
 * Turns a body toward its rest angle along the shorter arc, by a share that grows with frame time.
 */
#include "game/Player/Bone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace game {

float Bone::ShortestTurn(float from, float to) {
    float d = to - from;
    // From 10 to 350, 340 becomes -20.
    d = std::clamp(d - std::floor(d / 360.f) * 360.f, 0.f, 360.f);
    return d > 180.f ? d - 360.f : d;
}

void Bone::ActiveStandingRagdoll() const {
    engine::RigidBody2D* body = bone.get();
    if (body == nullptr) return;
    const float r = body->rotation();
    // Capped at 1, so a long frame cannot overshoot.
    const float t = std::clamp(force * engine::Time::deltaTime(), 0.f, 1.f);
    body->MoveRotation(r + ShortestTurn(r, restRotation) * t);
}

}  // namespace game
