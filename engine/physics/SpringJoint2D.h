#pragma once
// A spring between the anchor and the connected anchor, pulling and pushing towards `distance`, with
// frequency (Hz) and damping ratio (0 none, 1 critical). Frequency 0 makes it a rigid rod. The
// oscillation really has the asked frequency and damping, whatever point of the body holds it and
// whatever the physics step (see SpringTuning).
//
// autoConfigureDistance: the distance is the anchors' distance when the joint is made.
#include "engine/physics/Joint2D.h"

class b2DistanceJoint;

namespace engine {

class SpringJoint2D : public Joint2D {
  public:
    SpringJoint2D() : Joint2D(true) {}

    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool autoConfigure) { autoConfigureDistance_ = autoConfigure; }
    float frequency() const { return frequency_; }
    void SetFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

    template <class F>
    static void Describe(F& f) {
        Joint2D::Describe(f);
        f.Field("distance", &SpringJoint2D::distance_);
        f.Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance_);
        f.Field("frequency", &SpringJoint2D::frequency_);
        f.Field("dampingRatio", &SpringJoint2D::dampingRatio_);
    }

  protected:
    b2Joint* Create(b2World& world, const Frame& frame) override;
    void BeforeStep(float step) override;
    const char* kindName() const override { return "SpringJoint2D"; }

  private:
    b2DistanceJoint* spring() const;
    void ApplyLengths();

    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    float frequency_ = 1;
    float dampingRatio_ = 0;
};

}  // namespace engine
