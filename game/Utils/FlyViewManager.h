#pragma once
// The coin flight into the counter of the top bar: up to eight icons (one per coin up to eight coins,
// else eight that share the value) burst from a point 0.03 s apart and curve into the counter, which
// pulses as each one lands; the completion runs once no icon at all is in the air. The balance has
// changed before a flight starts: the flight only shows it.
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Text.h"
#include "game/Utils/ObjFly.h"

namespace game {

class FlyViewManager : public engine::Component {
  public:
    static constexpr int flyCount = 8;  // icons of a large award
    static constexpr float launchDelay = 0.03f;
    static constexpr float flightDuration = 0.5f;
    static constexpr float pulseScale = 1.2f;
    static constexpr float pulseHalf = 0.25f;

    engine::Ref<ObjFly> coinFlyObj;                 // template of one flying icon
    engine::Ref<engine::Text> storeSth;             // the counter that pulses as icons land
    engine::Ref<engine::Transform> targetTrans;     // where the icons fly to
    engine::Ref<engine::Transform> flyObjParent;    // parent of the flying icons
    engine::Ref<engine::Transform> storeObjParent;  // the counter group
    std::vector<engine::Ref<ObjFly>> listFlyObj;    // icons in the air

    engine::Text* StoreSth() const { return storeSth.get(); }
    engine::Transform* FlyObjParent() const { return flyObjParent.get(); }
    engine::Transform* StoreObjParent() const { return storeObjParent.get(); }
    void SetTargetTran(engine::Transform* target) { targetTrans = target; }

    // The values of the icons an award of n sends: n of 1 up to eight, else seven of n / 8 and the
    // rest on the eighth.
    static std::vector<double> IconValues(double n);

    // n worth of coins from `start` (a world point); `done` runs once every icon in flight has landed.
    void Collect(double n, engine::Vec3 start, std::function<void()> done);
    // From the middle of the screen, or from the pointer; nothing for n = 0.
    void CollectInCenter(double n, std::function<void()> done);
    void CollectFromMousePosition(double n, std::function<void()> done);
    // Pulses of the counter so far (tests).
    int pulses() const { return pulses_; }

    template <class F>
    static void Describe(F& f) {
        f.Field("coinFlyObj", &FlyViewManager::coinFlyObj);
        f.Field("storeSth", &FlyViewManager::storeSth);
        f.Field("targetTrans", &FlyViewManager::targetTrans);
        f.Field("flyObjParent", &FlyViewManager::flyObjParent);
        f.Field("storeObjParent", &FlyViewManager::storeObjParent);
    }

  private:
    engine::Sequence CollectMore(std::vector<double> values, engine::Vec3 start, std::function<void()> done);
    engine::Sequence CollectOne(double value, engine::Vec3 start, int index);
    void Land(ObjFly* icon);

    int pulses_ = 0;
};

}  // namespace game
