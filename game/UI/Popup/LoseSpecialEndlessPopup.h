#pragma once
// The screen after the player dies in the endless fight. For now it only opens; its buttons come with it.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class LoseSpecialEndlessPopup : public engine::Component {
  public:
    void OnOpen();
};

}  // namespace game
