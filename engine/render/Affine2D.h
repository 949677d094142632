#pragma once
// 2D affine matrix (column vectors): p' = [a c; b d] p + (tx, ty). A * B applies B first.
#include <cmath>

#include "engine/core/Vector.h"

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // How many target units one local unit spans, on average over directions.
    float ScaleFactor() const { return std::sqrt(std::fabs(Determinant())); }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2D Inverse() const;

    static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees);
    // Translate * Rotate * Scale: the placement of an object.
    static Affine2D TRS(Vec2 translation, float degrees, Vec2 scale);
};

}  // namespace engine
