/*
 * Scales by the smaller of the two axis ratios, so the whole logical screen fits, and splits the
 * leftover space equally between opposite sides.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight) {
    // The default box has scale 1, so ToLogical never divides by zero.
    if (windowWidth <= 0 || windowHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return {};
    float sx = static_cast<float>(windowWidth) / static_cast<float>(logicalWidth);
    float sy = static_cast<float>(windowHeight) / static_cast<float>(logicalHeight);
    Letterbox box;
    box.scale = std::min(sx, sy);
    box.offsetX = (static_cast<float>(windowWidth) - logicalWidth * box.scale) * 0.5f;
    box.offsetY = (static_cast<float>(windowHeight) - logicalHeight * box.scale) * 0.5f;
    return box;
}

}  // namespace engine
