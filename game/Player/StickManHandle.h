#pragma once
// Links a grab handle to the body part it moves. Data only.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "game/Player/StickManPart.h"

namespace game {

class StickManHandle : public engine::Component {
  public:
    engine::Ref<engine::Transform> holdTransformTarget;
    engine::Ref<StickManPart> part;

    template <class F>
    static void Describe(F& f) {
        f.Field("holdTransformTarget", &StickManHandle::holdTransformTarget);
        f.Field("part", &StickManHandle::part);
    }
};

}  // namespace game
