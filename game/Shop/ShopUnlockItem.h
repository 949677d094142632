#pragma once
// The popup that offers a locked item for a rewarded advertisement, opened by the game controller a
// moment after some level loads. Drawing the candidates needs the shop catalogue, which is still to
// come: until then there is nothing to offer.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class ShopUnlockItem : public engine::Component {
  public:
    // Asked on every puzzle level load, so the candidates are drawn anew each time. Virtual so that
    // tests can stand in for the catalogue.
    virtual bool CanOpen();
    void OnOpen();
};

}  // namespace game
