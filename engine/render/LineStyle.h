#pragma once
// Named line styles (a line renderer's material): solid, or a repeated on/off pattern whose lengths
// are given in line widths, so a dashed line keeps its look at any width.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

struct LineStyle {
    std::string name;
    std::vector<float> pattern;  // on, off, on, off, ...; empty: solid

    bool IsSolid() const;
    // The visible pieces of a path; unit is the length one pattern unit covers (the line width).
    std::vector<std::vector<Vec2>> Dash(std::span<const Vec2> path, bool closed, float unit) const;

    // Built in: "solid", "dashed", "dotted", "dashdot". Unknown names give null.
    static const LineStyle* Find(std::string_view name);
    // A registered style, else the style file <assets>/<name>.json ({"pattern": [4, 2]}), registered
    // under that name; anything else is logged once and drawn solid.
    static const LineStyle* Load(std::string_view name);
    // Adds a style, or replaces the one of the same name. Negative lengths are treated as zero.
    static void Register(LineStyle style);

    template <class F>
    static void Describe(F& f) {
        f.Field("pattern", &LineStyle::pattern);
    }
};

}  // namespace engine
