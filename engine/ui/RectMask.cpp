/*
 * Registers RectMask as a component type with the reflection registry.
 */
#include "engine/ui/RectMask.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask)

}  // namespace engine
