#pragma once
// Outlines of the vector shapes, as anticlockwise point lists in local units. pixelScale (target pixels
// per local unit) picks how many segments a curve needs to look round at the size it is drawn.
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class ShapePath {
  public:
    static int ArcSegments(float radiusPixels, float angleRadians);

    static std::vector<Vec2> Box(Vec2 center, Vec2 size);
    // radius is clamped to half the smaller side.
    static std::vector<Vec2> RoundedBox(Vec2 center, Vec2 size, float radius, float pixelScale);
    static std::vector<Vec2> Circle(Vec2 center, float radius, float pixelScale);
    // A box with fully rounded ends along its longer side.
    static std::vector<Vec2> Capsule(Vec2 center, Vec2 size, float pixelScale);

    // The same into `out` (cleared first): a kept buffer allocates only to grow.
    static void BoxInto(Vec2 center, Vec2 size, std::vector<Vec2>& out);
    static void RoundedBoxInto(Vec2 center, Vec2 size, float radius, float pixelScale,
                               std::vector<Vec2>& out);
    static void CircleInto(Vec2 center, float radius, float pixelScale, std::vector<Vec2>& out);
    static void CapsuleInto(Vec2 center, Vec2 size, float pixelScale, std::vector<Vec2>& out);
};

}  // namespace engine
