/*
 * Builds the one error line for a refused physics call, listing the values passed, finite ones
 * included.
 */
#include "engine/physics/FiniteGuard.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RefuseNonFinite(const Component& who, const char* operation, std::initializer_list<float> values) {
    std::string shown;
    for (float v : values) {
        // %g prints at most six significant digits, so 24 bytes hold any float.
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
        shown += (shown.empty() ? "" : ", ") + std::string(buffer);
    }
    Log::Error(std::string("Physics: ") + operation + " on \"" + who.gameObject()->name() + "\" refused (" +
               shown + "): expected finite values; nothing changed");
}

}  // namespace engine
