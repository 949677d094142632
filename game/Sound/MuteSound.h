#pragma once
// Mutes the audio sources of its object while sound is off, checked each time the object is enabled.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class MuteSound : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace game
