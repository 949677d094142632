#pragma once
// One bone of a standing ragdoll: a body turned a little toward its rest angle every frame, so the
// ragdoll straightens up when nobody holds it.
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

struct Bone {
    engine::Ref<engine::RigidBody2D> bone;
    float restRotation = 0;  // degrees
    float force = 0;         // fraction of the remaining angle covered per second

    // Turns the body by the frame's share of the shortest way to its rest angle; the physics step after
    // this frame carries the turn out.
    void ActiveStandingRagdoll() const;
    // The shortest signed turn from `from` to `to`, in (-180, 180] degrees.
    static float ShortestTurn(float from, float to);

    template <class F>
    static void Describe(F& f) {
        f.Field("bone", &Bone::bone);
        f.Field("restRotation", &Bone::restRotation);
        f.Field("force", &Bone::force);
    }
};

}  // namespace game
