#pragma once
// Outlines for interface images: the shape of an image (a vector sprite stretched over its rectangle, or
// a plain rectangle with optional rounded corners), the part of it a horizontal or vertical fill leaves,
// and the pie of a radial fill.
#include <vector>

#include "engine/core/Vector.h"

namespace engine {
struct Sprite;
}

namespace engine::ImageGeometry {

// The outline of `sprite` (null, or an image sprite: the rectangle, rounded by cornerRadius) stretched
// over r, moved inwards by `inset`. pixelScale (screen pixels per unit) sets how finely curves are cut.
std::vector<Vec2> Outline(const Sprite* sprite, Rect r, float cornerRadius, float inset, float pixelScale);
// The same into `out` (cleared first), as the Into forms below: a kept buffer allocates only to grow.
void OutlineInto(const Sprite* sprite, Rect r, float cornerRadius, float inset, float pixelScale,
                 std::vector<Vec2>& out);

// The part of a polygon on one side of the line x = value (axis 0) or y = value (axis 1): the side below
// value when keepBelow, else the side above.
std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, int axis, float value, bool keepBelow);
void ClipInto(const std::vector<Vec2>& polygon, int axis, float value, bool keepBelow,
              std::vector<Vec2>& out);

// The share `amount` (0..1) of a linear fill starting at origin 0 (left / bottom) or 1 (right / top).
Rect LinearFill(Rect r, bool vertical, int origin, float amount);

// A radial fill of a convex outline around the centre of r: the centre first, then the filled pie's
// edge along the outline. origin 0..3 starts at the bottom, right, top or left; clockwise as seen on
// screen. The sweep is measured as if r were a square, so every eighth of a rectangle's fill ends on a
// corner or the middle of an edge whatever its shape.
std::vector<Vec2> RadialFill(const std::vector<Vec2>& outline, Rect r, float amount, int origin,
                             bool clockwise);
void RadialFillInto(const std::vector<Vec2>& outline, Rect r, float amount, int origin, bool clockwise,
                    std::vector<Vec2>& out);

// Area of a simple polygon (positive when anticlockwise).
float SignedArea(const std::vector<Vec2>& polygon);

}  // namespace engine::ImageGeometry
