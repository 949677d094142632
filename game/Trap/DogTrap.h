#pragma once
// A dog that starts the level at its hiding place (`DogHide`), wherever the template put it.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class DogTrap : public engine::Component {
  public:
    engine::Ref<engine::Transform> DogHide;

    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("DogHide", &DogTrap::DogHide);
    }
};

}  // namespace game
