/*
 * Multiplies translation, mirroring, rotation and scale into one matrix; scale acts on a point
 * first, translation last.
 */
#include "engine/scene/Affine2.h"

#include <cmath>

namespace engine {

Affine2 Affine2::Compose(Vec2 translation, float degrees, bool mirrored, Vec2 scale) {
    float r = degrees * 3.14159265358979f / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    float m = mirrored ? -1.f : 1.f;
    // Mirroring flips x after the rotation: at 90 degrees, (0, 1) goes to (1, 0) instead of (-1,
    // 0).
    return {m * cs * scale.x, sn * scale.x, -m * sn * scale.y, cs * scale.y, translation.x, translation.y};
}

}  // namespace engine
