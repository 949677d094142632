#pragma once
// A tutorial hand that glides from PointA to PointB during the first second of every cycle of `speed`
// seconds, rests on B for the rest of the cycle, then starts again from A.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace game {

class HandTutorial : public engine::Component {
  public:
    engine::Ref<engine::Transform> PointA;
    engine::Ref<engine::Transform> PointB;
    engine::Ref<engine::Transform> PointHand;
    int speed = 3;                // seconds per cycle; below 1 the hand never reaches B
    float interpolateAmount = 0;  // time within the cycle

    void Start() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("PointA", &HandTutorial::PointA);
        f.Field("PointB", &HandTutorial::PointB);
        f.Field("PointHand", &HandTutorial::PointHand);
        f.Field("speed", &HandTutorial::speed);
        f.Field("interpolateAmount", &HandTutorial::interpolateAmount);
    }
};

}  // namespace game
