#pragma once
// A vector drawing of Art.json: shapes in a box of one unit around the origin (y up), each filled and
// outlined, back to front. Shapes: Circle (center, radius, or size for an ellipse), Box and RoundedBox
// (center, size, radius, rotation), Polygon (points), Arc (center, radius or size, from and to in degrees:
// the slice closed by its chord), Ring (an outline only: center, radius or size) and Stroke (points, width).
#include <string>
#include <vector>

#include "engine/render/Canvas2D.h"
#include "nlohmann/json.hpp"

namespace shopart {

class ArtDrawing {
  public:
    // False, after a line on stderr, for a drawing that does not read.
    bool Read(const nlohmann::json& shapes, const std::string& where);
    // Draws the unit box onto the canvas's current transform.
    void Draw(engine::Canvas2D& canvas) const;

  private:
    struct Shape {
        std::string kind;
        std::vector<engine::Vec2> points;  // the outline, or the stroke's path
        bool closed = true;
        engine::Color fill{0, 0, 0, 0};
        engine::Color outline{0.118f, 0.137f, 0.176f, 1};
        float outlineWidth = 0.03f;
        float strokeWidth = 0;  // Stroke and Ring
    };
    std::vector<Shape> shapes_;
};

// "#rrggbb" or "#rrggbbaa".
bool ParseColor(const std::string& text, engine::Color& out);

}  // namespace shopart
