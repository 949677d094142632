#pragma once
// Marks a weapon object of the fight modes, so hits can tell a weapon from a body.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class Weapon : public engine::Component {};

}  // namespace game
