/*
 * Refuses numbers that would spoil the simulation: each refusal logs one error with the operation,
 * the object's name and the offending values, and changes no state itself.
 */
#include "engine/physics/FiniteGuard.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

std::string Shown(std::initializer_list<float> values) {
    std::string shown;
    for (float v : values) {
        // %g keeps six significant digits, so even -1.17549e-38 takes 12 characters plus the
        // terminator.
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
        shown += (shown.empty() ? "" : ", ") + std::string(buffer);
    }
    return shown;
}

}  // namespace

bool AcceptPlacement(const Component& who, const char* operation, float x, float y, float angle) {
    // Checked first so NaN or infinity gets the finite-values message. Past this, only x and y are
    // limited, inclusively: 1e6 passes, and the angle may be any finite number.
    if (!AcceptFinite(who, operation, {x, y, angle})) return false;
    if (std::fabs(x) <= kMaxWorldCoordinate && std::fabs(y) <= kMaxWorldCoordinate) return true;
    char limit[24];
    std::snprintf(limit, sizeof limit, "%g", static_cast<double>(kMaxWorldCoordinate));
    Log::Error(std::string("Physics: ") + operation + " on \"" + who.gameObject()->name() + "\" refused (" +
               Shown({x, y}) + "): expected a place within " + limit + " m of the origin; nothing changed");
    return false;
}

void RefuseNonFinite(const Component& who, const char* operation, std::initializer_list<float> values) {
    Log::Error(std::string("Physics: ") + operation + " on \"" + who.gameObject()->name() + "\" refused (" +
               Shown(values) + "): expected finite values; nothing changed");
}

}  // namespace engine
