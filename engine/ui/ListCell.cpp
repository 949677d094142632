/*
 * Registers ListCell as a component type with the reflection registry.
 */
#include "engine/ui/ListCell.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ListCell)

}  // namespace engine
