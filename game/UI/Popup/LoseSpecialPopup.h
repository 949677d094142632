#pragma once
// The lose screen of a bonus or boss fight. For now it only opens; its buttons come with it.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class LoseSpecialPopup : public engine::Component {
  public:
    void OnOpen();
};

}  // namespace game
