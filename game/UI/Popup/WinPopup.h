#pragma once
// The win screen of a puzzle level. For now it only opens; its rewards and buttons come with the screen.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class WinPopup : public engine::Component {
  public:
    void OnOpen();
};

}  // namespace game
