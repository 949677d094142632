/*
 * Registers the row layout; its behaviour comes from the base class.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup)

}  // namespace engine
