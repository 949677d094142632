/*
 * Registers the column layout as a component type.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup)

}  // namespace engine
