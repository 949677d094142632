#pragma once
// A pin: the joint's own body turns freely about the anchor, relative to the connected body (or the
// world). Optional motor (degrees per second, maximum torque) and angle limits (degrees, relative to the
// bodies' angle when the joint was made). Positive angles and speeds turn the own body counter-clockwise
// relative to the connected one.
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsTypes.h"

class b2RevoluteJoint;

namespace engine {

class HingeJoint2D : public Joint2D {
  public:
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    const JointMotor2D& motor() const { return motor_; }
    void SetMotor(const JointMotor2D& motor);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    const JointAngleLimits2D& limits() const { return limits_; }
    // min above max is swapped.
    void SetLimits(const JointAngleLimits2D& limits);

    // Angle of the own body relative to the connected one, from the reference (degrees), and its rate.
    float jointAngle() const;
    float jointSpeed() const;
    float GetMotorTorque(float timeStep) const;

    template <class F>
    static void Describe(F& f) {
        Joint2D::Describe(f);
        f.Field("useMotor", &HingeJoint2D::useMotor_);
        f.Field("motor", &HingeJoint2D::motor_);
        f.Field("useLimits", &HingeJoint2D::useLimits_);
        f.Field("limits", &HingeJoint2D::limits_);
    }

  protected:
    b2Joint* Create(b2World& world, const Frame& frame) override;
    const char* kindName() const override { return "HingeJoint2D"; }

  private:
    b2RevoluteJoint* revolute() const;
    void ApplyMotor();
    void ApplyLimits();

    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
};

}  // namespace engine
