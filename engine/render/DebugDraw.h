#pragma once
// The debug view of shapes owned by another module (physics): the owner implements DebugDrawSource and
// registers it with the RenderSystem; when the debug view is on, each camera asks every source to draw
// its shapes in world units through DebugDraw, after the scene's renderers.
#include <span>

#include "engine/core/Vector.h"

namespace engine {

class Canvas2D;

class DebugDraw {
  public:
    explicit DebugDraw(Canvas2D& canvas);

    // Outlined with a translucent fill; lines are about two screen pixels wide at any zoom.
    void Polygon(std::span<const Vec2> points, Color color);
    void Circle(Vec2 center, float radius, Color color);
    void Segment(Vec2 a, Vec2 b, Color color);

  private:
    Canvas2D& canvas_;
    float lineWidth_;
};

class DebugDrawSource {
  public:
    virtual ~DebugDrawSource() = default;
    virtual void DrawDebug(DebugDraw& draw) = 0;
};

}  // namespace engine
