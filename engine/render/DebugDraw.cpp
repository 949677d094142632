/*
 * Draws debug shapes through a Canvas2D, as a faint fill below a full-colour outline.
 */
#include "engine/render/DebugDraw.h"

#include "engine/render/Canvas2D.h"

namespace engine {
namespace {

constexpr float kLinePixels = 2.f;
constexpr float kFillAlpha = 0.25f;

}  // namespace

// The width is fixed at construction, so set the canvas transform first: at 60 pixels per unit it
// is 2 / 60, about 0.033 units. The floor prevents dividing by zero.
DebugDraw::DebugDraw(Canvas2D& canvas)
    : canvas_(canvas), lineWidth_(kLinePixels / std::max(canvas.PixelScale(), 1e-6f)) {}

void DebugDraw::Polygon(std::span<const Vec2> points, Color color) {
    canvas_.FillPolygon(points, color.WithAlpha(color.a * kFillAlpha));
    canvas_.StrokePath(points, true, lineWidth_, color);
}

void DebugDraw::Circle(Vec2 center, float radius, Color color) {
    canvas_.FillCircle(center, radius, color.WithAlpha(color.a * kFillAlpha));
    canvas_.StrokeCircle(center, radius, lineWidth_, color);
}

void DebugDraw::Segment(Vec2 a, Vec2 b, Color color) {
    canvas_.DrawLine(a, b, lineWidth_, color);
}

}  // namespace engine
