#pragma once
// Fitting the logical screen into a window of another shape: uniform scale, centred, bars on the
// sides that do not match. Both the drawing (output pixels) and the mouse (window points) use it.
#include "engine/core/Vector.h"

namespace engine {

struct Letterbox {
    float scale = 1;  // window units per logical pixel
    float offsetX = 0, offsetY = 0;

    static Letterbox Fit(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight);

    // Both with the origin at the top-left.
    Vec2 ToLogical(Vec2 window) const { return {(window.x - offsetX) / scale, (window.y - offsetY) / scale}; }
    Vec2 ToWindow(Vec2 logical) const { return {logical.x * scale + offsetX, logical.y * scale + offsetY}; }
};

}  // namespace engine
