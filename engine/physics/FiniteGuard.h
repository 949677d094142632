#pragma once
// Box2D has no defence against NaN or infinity: one such value spreads to every body it touches and makes
// each step crawl. The physics components check what comes in through their setters and refuse values
// that are not finite, with one error line, instead of passing them on.
#include <cmath>
#include <initializer_list>

#include "engine/core/Vector.h"

namespace engine {

class Component;

// Logs the refusal; AcceptFinite calls it.
void RefuseNonFinite(const Component& who, const char* operation, std::initializer_list<float> values);

// True when every value is finite; otherwise one error line naming the component's object and the
// operation (such as "RigidBody2D.SetVelocity"), and false: the caller then changes nothing.
inline bool AcceptFinite(const Component& who, const char* operation, std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return RefuseNonFinite(who, operation, values), false;
    return true;
}
inline bool AcceptFinite(const Component& who, const char* operation, Vec2 v) {
    return AcceptFinite(who, operation, {v.x, v.y});
}

}  // namespace engine
