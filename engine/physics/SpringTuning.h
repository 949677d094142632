#pragma once
// Stiffness and damping for a Box2D distance joint so that it behaves as a spring of a given frequency and
// damping ratio.
//
// Two corrections over Box2D's own b2LinearStiffness:
// - the mass is the constraint's effective mass along the spring axis, rotation included, recomputed
//   before every step, so a limb held off its centre still swings at the asked frequency;
// - Box2D solves the spring implicitly, which at a 50 Hz step slows a 3 Hz spring by a third and damps an
//   undamped one by a fifth per period. The coefficients are instead chosen so that one implicit step
//   maps the state exactly as the continuous spring would over that step (matching both eigenvalues).
//   An implicit step always loses a little energy, so the damping ratio is kept at least kMinDampingRatio.
class b2Body;
struct b2Vec2;

namespace engine {

struct SpringCoefficients {
    float stiffness = 0;  // N/m
    float damping = 0;    // N·s/m
};

class SpringTuning {
  public:
    static constexpr double kMinDampingRatio = 0.002;
    // Beyond this many radians per step the spring cannot be followed step by step; Box2D's plain
    // implicit coefficients (stable, more damped) are used instead.
    static constexpr double kMaxPhasePerStep = 1.0;

    // 1 / (imA + iIA·(rA×u)² + imB + iIB·(rB×u)²) for anchors in world space; 0 when neither body is
    // dynamic.
    static float EffectiveMass(const b2Body& a, const b2Body& b, const b2Vec2& anchorA,
                               const b2Vec2& anchorB);

    static SpringCoefficients Coefficients(float mass, float frequencyHz, float dampingRatio, float step);
};

}  // namespace engine
