#pragma once
// A coin icon lying on a room's floor: the character collects it by walking over it.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class RoomCoinCollision : public engine::Component {
  public:
    // The character's scene object carries this name.
    static constexpr const char* CharacterName = "MC";

    void OnTriggerEnter(engine::Collider2D* other) override;
    // Paid and on its way out (the scene removes it at the end of the frame): no longer lying there.
    bool collected() const { return collected_; }

    template <class F>
    static void Describe(F&) {}

  private:
    bool collected_ = false;
};

}  // namespace game
