#pragma once
// Outlines for images: rounded rectangles, the part of a rectangle left by a horizontal or vertical fill,
// and the pie of a radial fill.
#include <vector>

#include "engine/core/Vector.h"

namespace engine::ImageGeometry {

// Counter-clockwise outline; radius is clamped to half the shorter side.
std::vector<Vec2> RoundedRect(Rect r, float radius, int segmentsPerCorner = 8);

// The part of a convex polygon on one side of the line x = value (axis 0) or y = value (axis 1): the
// side below value when keepBelow, else the side above.
std::vector<Vec2> ClipConvex(const std::vector<Vec2>& polygon, int axis, float value, bool keepBelow);

// The share `amount` (0..1) of a linear fill starting at origin 0 (left / bottom) or 1 (right / top).
Rect LinearFill(Rect r, bool vertical, int origin, float amount);

// A radial fill of the rectangle: the centre first, then the outline of the filled pie along the
// rectangle's edge. origin 0..3 starts at the bottom, right, top or left; clockwise as seen on screen.
// The sweep is measured as if the rectangle were a square: each eighth ends on a corner or mid-edge.
std::vector<Vec2> RadialFill(Rect r, float amount, int origin, bool clockwise);

// Area of a simple polygon (positive when counter-clockwise).
float SignedArea(const std::vector<Vec2>& polygon);

}  // namespace engine::ImageGeometry
