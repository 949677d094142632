#pragma once
// Keeps the ragdoll standing: every rendered frame each bone turns part of the way toward its upright
// rest angle. The drag switches it off while the ragdoll's "Player" body is held. Because it runs per
// frame rather than per physics step, the pull grows with the frame time.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "game/Player/Bone.h"

namespace game {

class balance : public engine::Component {
  public:
    std::vector<Bone> bones;

    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("bones", &balance::bones);
    }
};

}  // namespace game
