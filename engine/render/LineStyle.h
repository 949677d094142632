#pragma once
// Named line styles (a line renderer's material): solid, a repeated on/off pattern, or layers drawn one
// over the other: strokes beside the line (colour bands, dashed or winding about it) and sprites repeated
// along it (links, notes, stones). Every length is given in line widths, so a style keeps its look at
// any width.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/SpriteField.h"

namespace engine {

// One layer of a style: a stroke along the line, or, with a sprite, that sprite repeated along it.
struct LineLayer {
    float offset = 0;              // across the line, to the left of its direction
    float width = 1;               // of the stroke
    Color color = Color::White();  // times the line's colour
    std::vector<float> pattern;    // the stroke's on/off lengths; empty: solid
    float waveAmplitude = 0;       // the stroke winds about the line with this amplitude ...
    float waveLength = 1;          // ... and wavelength
    float wavePhase = 0;           // in turns (0..1)

    SpritePtr sprite;           // set: stamps instead of a stroke, the sprite's units being line widths
    float spacing = 1;          // from one stamp to the next
    float start = 0.5f;         // from the line's start to the first stamp
    Vec2 size{1, 1};            // of each stamp
    float angle = 0;            // each stamp's turn from the line's direction, degrees
    float angleStep = 0;        // added from one stamp to the next
    std::vector<Color> colors;  // tints taken in turn by the stamps; empty: color

    template <class F>
    static void Describe(F& f) {
        f.Field("offset", &LineLayer::offset);
        f.Field("width", &LineLayer::width);
        f.Field("color", &LineLayer::color);
        f.Field("pattern", &LineLayer::pattern);
        f.Field("waveAmplitude", &LineLayer::waveAmplitude);
        f.Field("waveLength", &LineLayer::waveLength);
        f.Field("wavePhase", &LineLayer::wavePhase);
        f.Field("sprite", &LineLayer::sprite);
        f.Field("spacing", &LineLayer::spacing);
        f.Field("start", &LineLayer::start);
        f.Field("size", &LineLayer::size);
        f.Field("angle", &LineLayer::angle);
        f.Field("angleStep", &LineLayer::angleStep);
        f.Field("colors", &LineLayer::colors);
    }
};

struct LineStyle {
    std::string name;
    std::vector<float> pattern;          // on, off, on, off, ...; empty: solid
    std::vector<LineLayer> layers = {};  // set: drawn instead of the plain stroke, first layer lowest

    bool IsSolid() const;
    // The visible pieces of a path; unit is the length one pattern unit covers (the line width).
    std::vector<std::vector<Vec2>> Dash(std::span<const Vec2> path, bool closed, float unit) const;
    // The same into the first pieces of `pieces` (kept from call to call, so they allocate only to
    // grow); returns how many pieces there are.
    size_t DashInto(std::span<const Vec2> path, bool closed, float unit,
                    std::vector<std::vector<Vec2>>& pieces) const;

    // Built in: "solid", "dashed", "dotted", "dashdot". Unknown names give null.
    static const LineStyle* Find(std::string_view name);
    // A registered style, else the style file <assets>/<name>.json ({"pattern": [4, 2]}, or
    // {"layers": [{"width": 1.2, "color": "#808080"}, {"sprite": "Sprites/Link", "spacing": 1.5}]}),
    // registered under that name; anything else is logged once and drawn solid.
    static const LineStyle* Load(std::string_view name);
    // Adds a style, or replaces the one of the same name. Negative lengths are treated as zero.
    static void Register(LineStyle style);

    template <class F>
    static void Describe(F& f) {
        f.Field("pattern", &LineStyle::pattern);
        f.Field("layers", &LineStyle::layers);
    }
};

}  // namespace engine
