#pragma once
// A coin icon lying on a room's floor: the character collects it by walking over it.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class RoomCoinCollision : public engine::Component {
  public:
    // The character's scene object carries this name.
    static constexpr const char* CharacterName = "MC";

    void OnTriggerEnter(engine::Collider2D* other) override;

    template <class F>
    static void Describe(F&) {}
};

}  // namespace game
