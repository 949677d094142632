/*
 * Builds rotations and object placements as 2D matrices and computes the inverse that undoes
 * Apply.
 */
#include "engine/render/Affine2D.h"

#include "engine/core/Mathf.h"

namespace engine {

Affine2D Affine2D::Inverse() const {
    float det = Determinant();
    // A matrix that flattens the plane cannot be undone; the result is then the identity.
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted linear part: scale 2 with tx = 6 gives ia = 0.5
    // and a new tx of -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::Rotation(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::TRS(Vec2 translation, float degrees, Vec2 scale) {
    return Translation(translation) * Rotation(degrees) * Scaling(scale);
}

}  // namespace engine
