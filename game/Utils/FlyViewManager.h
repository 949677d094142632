#pragma once
// The coin flight into the counter of the top bar. For now a flight takes the time the icons will take
// (0.03 s between launches, one frame, half a second of flight) and then lands; the icons themselves and
// the counter's pulse come with the reward flights.
#include <functional>

#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Text.h"

namespace game {

class FlyViewManager : public engine::Component {
  public:
    static constexpr int flyCount = 8;  // icons of a large award
    static constexpr float launchDelay = 0.03f;
    static constexpr float flightDuration = 0.5f;

    engine::Ref<engine::Text> storeSth;             // the counter that pulses as icons land
    engine::Ref<engine::Transform> targetTrans;     // where the icons fly to
    engine::Ref<engine::Transform> flyObjParent;    // parent of the flying icons
    engine::Ref<engine::Transform> storeObjParent;  // the counter group

    // n worth of coins from `start` (a world point); `done` runs once every icon in flight has landed.
    void Collect(double n, engine::Vec3 start, std::function<void()> done);

    template <class F>
    static void Describe(F& f) {
        f.Field("storeSth", &FlyViewManager::storeSth);
        f.Field("targetTrans", &FlyViewManager::targetTrans);
        f.Field("flyObjParent", &FlyViewManager::flyObjParent);
        f.Field("storeObjParent", &FlyViewManager::storeObjParent);
    }

  private:
    engine::Sequence Flight(int icons, std::function<void()> done);

    int inFlight_ = 0;
};

}  // namespace game
