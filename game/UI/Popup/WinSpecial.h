#pragma once
// The win screen of a bonus or boss fight. For now it only opens; its progress bar and buttons come with it.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class WinSpecial : public engine::Component {
  public:
    void OnOpen();
};

}  // namespace game
