/*
 * Reads a JSON list of shapes into point lists with colours and widths, and later paints them in
 * list order. The geometry is settled while reading: curves become short straight segments and
 * rotation is applied to the points, so Draw only chooses between filling and stroking. Read must
 * come before Draw, and each call to it adds to the shapes already held.
 */
#include "tools/shopart/ArtDrawing.h"

#include <cmath>
#include <cstdio>

namespace shopart {
namespace {

constexpr float kPi = 3.14159265f;

// Falls back unless j is an array of exactly two items, which covers an absent key passed as null.
// Two items that are not numbers throw from get.
engine::Vec2 ReadVec(const nlohmann::json& j, engine::Vec2 fallback) {
    if (!j.is_array() || j.size() != 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

// Angles are in degrees, counter-clockwise from +x with y up. Both ends are included, so 32
// segments give 33 points; segments must be above zero.
std::vector<engine::Vec2> Ellipse(engine::Vec2 c, engine::Vec2 radii, float from, float to, int segments) {
    std::vector<engine::Vec2> out;
    for (int i = 0; i <= segments; ++i) {
        float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180.f;
        out.push_back({c.x + radii.x * std::cos(a), c.y + radii.y * std::sin(a)});
    }
    return out;
}

std::vector<engine::Vec2> Rotated(std::vector<engine::Vec2> points, engine::Vec2 c, float degrees) {
    const float a = degrees * kPi / 180.f, cs = std::cos(a), sn = std::sin(a);
    for (engine::Vec2& p : points) {
        engine::Vec2 d = p - c;
        p = {c.x + d.x * cs - d.y * sn, c.y + d.x * sn + d.y * cs};
    }
    return points;
}

std::vector<engine::Vec2> RoundedBox(engine::Vec2 c, engine::Vec2 size, float r) {
    // The radius cannot exceed half the shorter side, or the corner arcs would cross: a 0.2 by 0.1
    // box with radius 0.1 gets 0.05.
    r = std::min({r, size.x / 2, size.y / 2});
    std::vector<engine::Vec2> out;
    const engine::Vec2 h = size * 0.5f;
    const engine::Vec2 corners[] = {
        {h.x - r, h.y - r}, {-h.x + r, h.y - r}, {-h.x + r, -h.y + r}, {h.x - r, -h.y + r}};
    // Corners run counter-clockwise from the upper right, each with its own quarter turn (k = 1
    // covers 90 to 180 degrees), so the end of one arc joins the start of the next along a
    // straight side. With radius 0 an arc shrinks to two equal points on the corner.
    for (int k = 0; k < 4; ++k) {
        auto arc = Ellipse(c + corners[k], {r, r}, 90.f * k, 90.f * (k + 1), r > 0 ? 8 : 1);
        out.insert(out.end(), arc.begin(), arc.end());
    }
    return out;
}

}  // namespace

bool ParseColor(const std::string& text, engine::Color& out) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    // Nine characters mean an alpha pair is present; otherwise alpha stays 255. "#ff8000" gives 1,
    // 0.502, 0, 1. On failure out is left untouched.
    const int n = text.size() == 9 ? std::sscanf(text.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a)
                                   : std::sscanf(text.c_str(), "#%02x%02x%02x", &r, &g, &b);
    if (n < 3) return false;
    out = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    return true;
}

bool ArtDrawing::Read(const nlohmann::json& shapes, const std::string& where) {
    if (!shapes.is_array()) {
        std::fprintf(stderr, "shopart: %s: expected a list of shapes\n", where.c_str());
        return false;
    }
    for (const auto& j : shapes) {
        Shape s;
        s.kind = j.value("shape", "");
        const engine::Vec2 c = ReadVec(j.value("center", nlohmann::json()), {0, 0});
        const float radius = j.value("radius", 0.1f);
        // "size" is the full width and height, so it is halved to get radii; it wins over
        // "radius".
        const engine::Vec2 radii =
            j.contains("size") ? ReadVec(j["size"], {radius, radius}) * 0.5f : engine::Vec2{radius, radius};
        const float rotation = j.value("rotation", 0.f);
        if (s.kind == "Circle" || s.kind == "Ring") {
            s.points = Ellipse(c, radii, 0, 360, 48);
            // The point at 360 degrees repeats the one at 0, and the path is closed anyway, so 48
            // points remain.
            s.points.pop_back();
        } else if (s.kind == "Arc") {
            s.points = Ellipse(c, radii, j.value("from", 0.f), j.value("to", 180.f), 32);
        } else if (s.kind == "Box" || s.kind == "RoundedBox") {
            s.points = RoundedBox(c, ReadVec(j.value("size", nlohmann::json()), {0.2f, 0.2f}),
                                  s.kind == "Box" ? 0.f : radius);
        } else if (s.kind == "Polygon" || s.kind == "Stroke") {
            for (const auto& p : j.value("points", nlohmann::json::array()))
                s.points.push_back(ReadVec(p, {}));
            s.closed = s.kind == "Polygon";
        } else {
            std::fprintf(stderr, "shopart: %s: unknown shape \"%s\"\n", where.c_str(), s.kind.c_str());
            return false;
        }
        // Turns about "center", which for a Polygon or Stroke without one is the origin, not the
        // middle of its points.
        if (rotation != 0) s.points = Rotated(s.points, c, rotation);
        if (j.contains("fill") && !ParseColor(j["fill"].get<std::string>(), s.fill)) return false;
        if (j.contains("outline") && !ParseColor(j["outline"].get<std::string>(), s.outline)) return false;
        s.outlineWidth = j.value("outlineWidth", s.outlineWidth);
        s.strokeWidth = j.value("width", 0.04f);
        // These are painted in one colour, taken from the fill if it has any opacity and otherwise
        // from the outline, so a shape that gives neither gets the default outline colour.
        if (s.kind == "Ring" || s.kind == "Stroke") {
            engine::Color color = s.fill.a > 0 ? s.fill : s.outline;
            s.fill = color;
        }
        shapes_.push_back(std::move(s));
    }
    return true;
}

void ArtDrawing::Draw(engine::Canvas2D& canvas) const {
    for (const Shape& s : shapes_) {
        // The wider line goes first: a stroke of 0.04 with an outline of 0.03 is laid over one of
        // 0.10, leaving 0.03 visible on each side.
        if (s.kind == "Ring" || s.kind == "Stroke") {
            // An outline under the stroke keeps it readable on any background.
            if (s.outlineWidth > 0)
                canvas.StrokePath(s.points, s.closed, s.strokeWidth + 2 * s.outlineWidth, s.outline);
            canvas.StrokePath(s.points, s.closed, s.strokeWidth, s.fill);
            continue;
        }
        if (s.fill.a > 0) canvas.FillPolygon(s.points, s.fill);
        // Stroked after the fill so that the outline lies over the fill's edge.
        if (s.outlineWidth > 0) canvas.StrokePath(s.points, true, s.outlineWidth, s.outline);
    }
}

}  // namespace shopart
