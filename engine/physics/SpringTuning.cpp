#include "engine/physics/SpringTuning.h"

#include <box2d/b2_body.h>
#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Inverse mass and inverse inertia about the centre of mass; zero for bodies that are not dynamic.
void InverseMass(const b2Body& body, float& invMass, float& invInertia) {
    invMass = invInertia = 0;
    if (body.GetType() != b2_dynamicBody) return;
    float mass = body.GetMass();
    if (mass > 0) invMass = 1 / mass;
    // GetInertia is about the body origin.
    float centreInertia = body.GetInertia() - mass * b2Dot(body.GetLocalCenter(), body.GetLocalCenter());
    if (centreInertia > 0) invInertia = 1 / centreInertia;
}

}  // namespace

float SpringTuning::EffectiveMass(const b2Body& a, const b2Body& b, const b2Vec2& anchorA,
                                  const b2Vec2& anchorB) {
    b2Vec2 u = anchorB - anchorA;
    float length = u.Length();
    if (length > b2_linearSlop)
        u *= 1 / length;
    else
        u.SetZero();
    float imA, iIA, imB, iIB;
    InverseMass(a, imA, iIA);
    InverseMass(b, imB, iIB);
    float cA = b2Cross(anchorA - a.GetWorldCenter(), u);
    float cB = b2Cross(anchorB - b.GetWorldCenter(), u);
    float sum = imA + iIA * cA * cA + imB + iIB * cB * cB;
    return sum > 0 ? 1 / sum : 0;
}

SpringCoefficients SpringTuning::Coefficients(float mass, float frequencyHz, float dampingRatio, float step) {
    if (mass <= 0 || frequencyHz <= 0 || step <= 0) return {};
    const double m = mass, h = step;
    const double omega = 2 * 3.14159265358979323846 * frequencyHz;
    const double zeta = std::max<double>(dampingRatio, kMinDampingRatio);
    if (omega * h > kMaxPhasePerStep) {
        return {static_cast<float>(m * omega * omega), static_cast<float>(2 * m * zeta * omega)};
    }
    // One implicit step maps (x, v) by a matrix with determinant m/D and trace (2m + h·d)/D, where
    // D = m + h·d + h²·k. The continuous spring over h has eigenvalues e^{(-ζω ± iω√(1-ζ²))h}: their product
    // is a² and their sum 2a·C with a = e^{-ζωh}, C = cos(ω√(1-ζ²)h) (cosh when overdamped).
    const double a = std::exp(-zeta * omega * h);
    const double C = zeta < 1 ? std::cos(omega * std::sqrt(1 - zeta * zeta) * h)
                              : std::cosh(omega * std::sqrt(zeta * zeta - 1) * h);
    const double hd = 2 * C / a - 2;          // h·d/m
    const double hhk = 1 / (a * a) - 1 - hd;  // h²·k/m, always > 0
    return {static_cast<float>(m * hhk / (h * h)), static_cast<float>(m * hd / h)};
}

}  // namespace engine
