#pragma once
// The pose of a Box2D body that stands for a transform, and back. A mirrored transform (half-turn about
// y) shows its rotation the other way round, so the body angle is the negated rotation then.
#include <box2d/b2_body.h>

#include "engine/core/Vector.h"

namespace engine {

class Transform;

struct BodyPose {
    b2Vec2 position{0, 0};  // b2Vec2 leaves itself unset when default-made
    float angle = 0;        // radians

    static BodyPose Of(const Transform& transform);
    static BodyPose Of(const b2Body& body) { return {body.GetPosition(), body.GetAngle()}; }
    // Within float noise of each other (a transform written from the body reads back slightly off).
    bool SameAs(const BodyPose& other) const;
    // Moves the transform to this pose, keeping its z.
    void WriteTo(Transform& transform) const;
};

// Wakes the non-static bodies touching or jointed to body: Box2D's SetTransform wakes nothing.
void WakeNeighbours(b2Body& body);

}  // namespace engine
