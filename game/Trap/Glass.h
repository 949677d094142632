#pragma once
// Shards of a broken pane: gone 0.3 s (game time) after they appear.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class Glass : public engine::Component {
  public:
    static constexpr float Lifetime = 0.3f;

    void OnEnable() override;
};

}  // namespace game
