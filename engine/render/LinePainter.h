#pragma once
// Draws a line in a layered style: each layer a stroke beside the line (offset, dashed, winding) or a
// sprite repeated along it, turned with the line's direction. Lengths of the layers are in line widths.
#include <span>
#include <vector>

#include "engine/render/Canvas2D.h"
#include "engine/render/LineStyle.h"

namespace engine {

class LinePainter {
  public:
    static void Draw(Canvas2D& canvas, std::span<const Vec2> points, bool closed, float width, Color color,
                     const LineStyle& style);

    // The path moved sideways by `offset` (to the left of its direction) and, with an amplitude, winding
    // about itself; `step` is the resampling distance of a winding path.
    static std::vector<Vec2> Displace(std::span<const Vec2> path, float offset, float amplitude,
                                      float wavelength, float phase, float step);

    // A point every `spacing` along the path from `start`, with the path's direction there (degrees).
    struct Stamp {
        Vec2 position;
        float direction;
    };
    static std::vector<Stamp> Stamps(std::span<const Vec2> path, float start, float spacing);
};

}  // namespace engine
