#pragma once
// Box2D has no defence against NaN or infinity: one such value spreads to every body it touches and makes
// each step crawl. The physics components check what comes in through their setters and refuse values
// that are not finite, with one error line, instead of passing them on; a place for a body must also lie
// within kMaxWorldCoordinate of the origin.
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

// How far from the origin a body may be placed, in metres: a thousand times any level, and far inside
// where Box2D's sums (bounding boxes, tree areas, a move's speed) stay finite. A value past it is finite and
// still poisons the world as infinity does.
constexpr float kMaxWorldCoordinate = 1e6f;

// A place for a body (x, y) and its angle: finite, with x and y within kMaxWorldCoordinate of the origin;
// otherwise one error line as AcceptFinite writes, and false.
bool AcceptPlacement(const Component& who, const char* operation, float x, float y, float angle);

}  // namespace engine
