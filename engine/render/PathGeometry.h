#pragma once
// Small polygon helpers shared by the tessellator, the triangulator and the shape builders.
#include <span>
#include <vector>

#include "engine/core/Vector.h"

namespace engine::PathGeometry {

// Twice the signed area (positive when the points turn anticlockwise in a y-up frame).
float SignedArea2(std::span<const Vec2> points);
bool IsConvex(std::span<const Vec2> points);
// Copy without consecutive points closer than `epsilon` (and, for closed paths, a last point equal to
// the first).
std::vector<Vec2> WithoutDuplicates(std::span<const Vec2> points, bool closed, float epsilon = 1e-3f);
// The same into `out` (cleared first; it must not be `points`): a kept buffer allocates only to grow.
void WithoutDuplicatesInto(std::span<const Vec2> points, bool closed, std::vector<Vec2>& out,
                           float epsilon = 1e-3f);
float Length(std::span<const Vec2> points, bool closed);
// The closed polygon moved outwards by distance (inwards when negative), corners mitred.
std::vector<Vec2> Offset(std::span<const Vec2> polygon, float distance);
void OffsetInto(std::span<const Vec2> polygon, float distance, std::vector<Vec2>& out);

}  // namespace engine::PathGeometry
