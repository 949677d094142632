#pragma once
// How a key frame's value travels to the next key: straight, held until the next key, or along a
// cubic Bezier easing whose end points are (0, 0) and (1, 1).
namespace engine {

struct KeyCurve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;  // Bezier control points, x in [0, 1]

    // Fraction of the way to the next value at fraction `t` of the time between the keys.
    float Apply(float t) const;
};

}  // namespace engine
