/*
 * Narrows a clip by another rectangle, so nested masks leave only their common area.
 */
#include "engine/ui/UiWalker.h"

#include <algorithm>

namespace engine {

std::optional<Rect> UiWalker::Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    // Disjoint inputs give an empty clip, not a negative size: 0..10 and 20..30 give width max(0,
    // 10 - 20) = 0.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace engine
